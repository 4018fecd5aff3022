/*
 * Holds one process-wide callback in a function-local static, built on first use; setHandler
 * replaces it and show calls it.
 */
#include "frontend/backend/ErrorPage.h"

namespace frontend {
namespace {

std::function<void()>& handler() {
    static std::function<void()> installed;
    return installed;
}

}  // namespace

void ErrorPage::setHandler(std::function<void()> newHandler) { handler() = std::move(newHandler); }

void ErrorPage::show() {
    if (handler()) handler()();
}

}  // namespace frontend
