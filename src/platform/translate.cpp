/*
 * Holds the one installed translation function and fills values into texts. The pointer is atomic,
 * so translate() may run on another thread than setTranslation().
 */
#include "platform/translate.h"

#include <atomic>

namespace pv {

namespace {

std::atomic<Translation> installed{nullptr};

}  // namespace

void setTranslation(Translation t) {
    installed.store(t, std::memory_order_release);
}

std::string translate(const char* context, const char* english) {
    if (const Translation t = installed.load(std::memory_order_acquire))
        return t(context, english);
    return english;
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    std::size_t extra = 0;
    for (const std::string_view v : values) extra += v.size();
    out.reserve(text.size() + extra);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Digits count from 1, values from 0: "%2" takes values.begin()[1]. Values go straight to
        // `out`, which is not scanned again. With "%3" and two values, the "%" falls through and
        // is copied.
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < values.size()) {
                out += values.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace pv
