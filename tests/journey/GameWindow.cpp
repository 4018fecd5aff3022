#include "tests/journey/GameWindow.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <X11/Xutil.h>

namespace journey {

namespace {

// The mapped top-level window with the name, or 0.
Window namedWindow(Display* display, const std::string& title) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

// The byte of a pixel's channel under its mask (8 bits a channel on the 24-bit virtual display).
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
    return static_cast<std::uint8_t>(value * 255 / top);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::find(const std::string& title, double seconds) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Window window = namedWindow(display, title))
            return std::unique_ptr<GameWindow>(new GameWindow(display, window));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    return nullptr;
}

GameWindow::~GameWindow() { XCloseDisplay(display_); }

Picture GameWindow::capture() const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window_, &attributes)) return {};
    XImage* image = XGetImage(display_, window_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(attributes.width) * attributes.height * 3);
    std::uint8_t* out = rgb.data();
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            *out++ = channel(pixel, image->red_mask);
            *out++ = channel(pixel, image->green_mask);
            *out++ = channel(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return Picture(attributes.width, attributes.height, std::move(rgb));
}

bool GameWindow::xdotool(const std::string& arguments) const {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

void GameWindow::point(int x, int y) const {
    xdotool("mousemove --sync --window " + std::to_string(window_) + " " + std::to_string(x) + " " + std::to_string(y));
}

void GameWindow::click(int x, int y) const {
    point(x, y);
    clickButton(1);
}

void GameWindow::clickButton(int button) const { xdotool("click " + std::to_string(button)); }

void GameWindow::press(int x, int y, double seconds) const {
    point(x, y);
    xdotool("mousedown 1");
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    xdotool("mouseup 1");
    letGameTakeButton();
}

void GameWindow::drag(int fromX, int fromY, int toX, int toY) const {
    point(fromX, fromY);
    xdotool("mousedown 1");
    // The game takes a press where the pointer is at the end of its frame: a move in the frame of the press would
    // move the press, and the drag would lose that move.
    letGameTakeButton();
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        point(fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    letGameTakeButton();
    xdotool("mouseup 1");
    letGameTakeButton();
}

void GameWindow::letGameTakeButton() {
    // The game reads the mouse a frame at a time, and a frame of the software renderer takes up to about a tenth of
    // a second on a loaded machine: a release and the next press within one frame read as a button held on, and
    // the pointer's jump to the next press as part of the drag.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

void GameWindow::type(const std::string& text) const {
    xdotool("type --delay 40 '" + text + "'");
    // The game reads input a frame at a time: a click sent at once could end the field's edit before the game took
    // the last key (a pack name lost its last letter in a loaded run).
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

void GameWindow::hold(const std::string& key, double seconds) const {
    xdotool("keydown " + key);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    xdotool("keyup " + key);
}

void GameWindow::nudge(int dx, int dy) const {
    xdotool("mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy));
}

}  // namespace journey
