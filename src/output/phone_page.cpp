#include "output/phone_page.h"

#include <array>
#include <cstdint>

#include "platform/text.h"

namespace pv {

namespace {

// Unicode of the bytes 0x80 .. 0x9F; the five bytes Windows-1252 leaves undefined keep their
// own number, as the desktop layer reads them.
constexpr std::array<std::uint16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void appendUtf8(std::string& out, std::uint32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// The page's look and behaviour. The script stores the struck entries under the list's name,
// so that another list starts with none struck, and a reload, or a phone that lost the network,
// keeps them.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'">
<meta name="referrer" content="no-referrer">
<style>
body{margin:0;font:1.35rem/1.4 system-ui,sans-serif;background:#fafaf7;color:#1b1b1b}
header{position:sticky;top:0;background:#2d5a3d;color:#fff;padding:.6rem 1rem}
h1{font-size:1.5rem;margin:0}
header p{margin:.1rem 0 0;font-size:1rem;opacity:.9}
h2{font-size:1.05rem;text-transform:uppercase;letter-spacing:.04em;color:#2d5a3d;margin:1.2rem 1rem .3rem}
ul{list-style:none;margin:0;padding:0}
li{display:flex;align-items:center;min-height:3rem;padding:.35rem 1rem;border-bottom:1px solid #e2e2dc;background:#fff;cursor:pointer;-webkit-tap-highlight-color:transparent;user-select:none}
li::before{content:"";flex:none;width:1.3rem;height:1.3rem;margin-right:.8rem;border:2px solid #6b8f76;border-radius:.3rem}
li.bought{color:#8a8a85;text-decoration:line-through}
li.bought::before{background:#6b8f76;box-shadow:inset 0 0 0 3px #fff}
.special{margin-left:auto;padding-left:.6rem;font-size:.85rem;color:#a0522d;text-decoration:none}
footer{padding:1.2rem 1rem 2rem;font-size:.95rem;color:#66665f}
</style>
)";

constexpr const char* kScript = R"(<script>
(function () {
  var key = "provendle-bought:" + document.body.getAttribute("data-list");
  var bought = {};
  try { bought = JSON.parse(localStorage.getItem(key) || "{}") || {}; } catch (e) { bought = {}; }
  var items = document.querySelectorAll("li[data-k]");
  var count = document.getElementById("count");
  function show() {
    var n = 0;
    for (var i = 0; i < items.length; i++) {
      var on = bought[items[i].getAttribute("data-k")] === 1;
      items[i].classList.toggle("bought", on);
      items[i].setAttribute("aria-checked", on ? "true" : "false");
      if (on) n++;
    }
    count.textContent = n + " of " + items.length + " bought";
  }
  function keep() {
    try { localStorage.setItem(key, JSON.stringify(bought)); } catch (e) {}
  }
  for (var i = 0; i < items.length; i++) {
    items[i].addEventListener("click", function () {
      var k = this.getAttribute("data-k");
      if (bought[k] === 1) { delete bought[k]; } else { bought[k] = 1; }
      keep();
      show();
    });
  }
  show();
})();
</script>
)";

}  // namespace

std::string htmlText(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (const char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        switch (b) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                if (b >= 0x80 && b <= 0x9F) {
                    appendUtf8(out, kHighBlock[b - 0x80u]);
                } else {
                    appendUtf8(out, b);
                }
        }
    }
    return out;
}

std::string phonePageHtml(const std::vector<PrintEntry>& entries, const PhonePage& page) {
    const std::string name = htmlText(trim(page.listName));
    std::string out;
    out.reserve(4096 + entries.size() * 96);
    out += kHead;
    out += "<title>" + name + "</title>\n</head>\n<body data-list=\"" + name + "\">\n";
    out += "<header><h1>" + name + "</h1><p>" + htmlText(page.date) +
           " &middot; <span id=\"count\"></span></p></header>\n<main>\n";
    bool open = false;
    for (const PrintEntry& e : entries) {
        if (e.opensGroup || !open) {
            if (open)
                out += "</ul>\n";
            if (!e.category.empty())
                out += "<h2>" + htmlText(trim(e.category)) + "</h2>\n";
            out += "<ul role=\"list\">\n";
            open = true;
        }
        const std::string item = htmlText(trim(e.item));
        out += "<li role=\"checkbox\" data-k=\"";
        out += htmlText(trim(e.category));
        out += "&#31;";
        out += item;
        out += "\">";
        out += item;
        if (!e.amount.empty()) {
            out += "<span style=\"margin-left:auto;padding-left:.6rem;white-space:nowrap\">";
            out += htmlText(e.amount);
            out += "</span>";
        }
        if (e.special)
            out += "<span class=\"special\">&#9733; special</span>";
        out += "</li>\n";
    }
    if (open)
        out += "</ul>\n";
    if (entries.empty())
        out += "<p style=\"margin:1rem\">The list is empty.</p>\n";
    out += "</main>\n<footer>Tap an entry when it is in the basket.</footer>\n";
    out += kScript;
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace pv
