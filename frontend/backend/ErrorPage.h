#pragma once
// The menu shell's error page (`ErrorPublishedMap` shown, its loading panel `loading` hidden), as the requests of
// the error-page style show it. The menu shell installs the handler; without one nothing is shown.

#include <functional>

namespace frontend {

class ErrorPage {
public:
    static void setHandler(std::function<void()> handler);
    static void show();
};

}  // namespace frontend
