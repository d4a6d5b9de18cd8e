#include "core/Warning.h"

#include <cstring>
#include <utility>

namespace {

using Handler = std::function<void(const std::string&, const std::string&)>;

Handler& CurrentHandler() {
    static Handler handler;
    return handler;
}

}  // namespace

void ShowWarning(const std::string& text, const std::string& detail) {
    // Copied so that a handler may replace itself while it runs.
    const auto handler = CurrentHandler();
    if (handler) handler(text, detail);
}

void SetWarningHandler(std::function<void(const std::string&, const std::string&)> handler) {
    CurrentHandler() = std::move(handler);
}

void SetWarningHandler(std::function<void(const std::string&)> handler) {
    if (!handler) {
        CurrentHandler() = nullptr;
        return;
    }
    CurrentHandler() = [textOnly = std::move(handler)](const std::string& text,
                                                       const std::string&) { textOnly(text); };
}

void SetWarningHandler(std::nullptr_t) {
    CurrentHandler() = nullptr;
}

std::string FileErrorDetail(const std::string& name, int errorNumber) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be in buffer.
    const char* reason = strerror_r(errorNumber, buffer, sizeof buffer);
    return name + ": " + reason;
}
