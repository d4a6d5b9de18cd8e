#include "core/Warning.h"

#include <utility>

namespace {

std::function<void(const std::string&)>& Handler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void ShowWarning(const std::string& text) {
    // Copied so that a handler may replace itself while it runs.
    const auto handler = Handler();
    if (handler) handler(text);
}

void SetWarningHandler(std::function<void(const std::string&)> handler) {
    Handler() = std::move(handler);
}
