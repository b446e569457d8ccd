#include "output/phone_page.h"

#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

// The page's look and behaviour. The script stores the struck entries under the list's name,
// so that another list starts with none struck, and a reload, or a phone that lost the network,
// keeps them.
constexpr const char* kHead = R"(<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; connect-src 'self'">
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
#waiting{display:block;margin-top:.2rem;color:#a0522d}
</style>
)";

// The page shows the computer's bought marks as it was served them, and sends each tap back
// as a strike that sets the mark (so a strike sent twice does no harm). A strike the computer
// has not taken yet waits in the phone's storage under the list's name, shown over the marks the
// page came with, and is sent again every few seconds, and as soon as the phone is back online,
// until the computer answers: then it is taken (204), or it names an entry the list no longer
// has (409) and is dropped.
constexpr const char* kScript = R"(<script>
(function () {
  var key = "provendle-waiting:" + document.body.getAttribute("data-list");
  var waiting = {};
  try { waiting = JSON.parse(localStorage.getItem(key) || "{}") || {}; } catch (e) { waiting = {}; }
  var items = document.querySelectorAll("li[data-k]");
  var count = document.getElementById("count");
  var note = document.getElementById("waiting");
  var countText = document.body.getAttribute("data-count");
  var waitingText = document.body.getAttribute("data-waiting");
  var served = {};
  for (var i = 0; i < items.length; i++)
    served[items[i].getAttribute("data-k")] = items[i].classList.contains("bought") ? 1 : 0;
  function keep() {
    try { localStorage.setItem(key, JSON.stringify(waiting)); } catch (e) {}
  }
  function on(k) { return k in waiting ? waiting[k] === 1 : served[k] === 1; }
  function show() {
    var n = 0, w = Object.keys(waiting).length;
    for (var i = 0; i < items.length; i++) {
      var b = on(items[i].getAttribute("data-k"));
      items[i].classList.toggle("bought", b);
      items[i].setAttribute("aria-checked", b ? "true" : "false");
      if (b) n++;
    }
    count.textContent = countText.replace("%1", n).replace("%2", items.length);
    note.textContent = w === 0 ? "" : waitingText.replace("%1", w);
  }
  var sending = false;
  function send() {
    var ks = Object.keys(waiting);
    if (sending || ks.length === 0) return;
    var k = ks[0], v = waiting[k];
    sending = true;
    fetch("bought?on=" + v + "&k=" + k, { method: "PUT", cache: "no-store" }).then(function (r) {
      sending = false;
      if (r.status !== 204 && r.status !== 409) return;
      if (r.status === 204) served[k] = v;
      if (waiting[k] === v) delete waiting[k];
      keep();
      show();
      send();
    }, function () { sending = false; });
  }
  for (var i = 0; i < items.length; i++) {
    items[i].addEventListener("click", function () {
      var k = this.getAttribute("data-k");
      waiting[k] = on(k) ? 0 : 1;
      keep();
      show();
      send();
    });
  }
  window.addEventListener("online", send);
  setInterval(send, 3000);
  show();
  send();
})();
</script>
)";

// The document's start, naming the language its texts are in.
std::string pageStart() {
    //: The code of the language the phone's page is written in (en, de, fr, ...).
    return "<!DOCTYPE html>\n<html lang=\"" + htmlText(translate("PhonePage", "en")) + "\">\n" +
           kHead;
}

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
                out += ch;
        }
    }
    return utf8FromCp1252(out);
}

std::string phoneGonePageHtml() {
    std::string out = pageStart();
    out += "<title>Provendle!</title>\n</head>\n<body>\n<p style=\"margin:1rem\">";
    out += htmlText(translate(
        "PhonePage",
        "This list is no longer open on the computer. Send the list to the phone again."));
    out += "</p>\n</body>\n</html>\n";
    return out;
}

std::string phonePageHtml(const std::vector<PrintEntry>& entries, const PhonePage& page) {
    const std::string name = htmlText(trim(page.listName));
    std::string out;
    out.reserve(4096 + entries.size() * 96);
    out += pageStart();
    out += "<title>" + name + "</title>\n</head>\n<body data-list=\"" + name + "\" data-count=\"";
    // The script fills in the numbers.
    //: %1 entries of all %2 on the phone's page are struck through.
    out += htmlText(translate("PhonePage", "%1 of %2 bought"));
    out += "\" data-waiting=\"";
    //: %1 strikes made on the phone have not reached the computer yet.
    out +=
        htmlText(translate("PhonePage", "%1 not yet on the computer: sent when it can be reached"));
    out += "\">\n";
    out += "<header><h1>" + name + "</h1><p>" + htmlText(page.date) +
           " &middot; <span id=\"count\"></span><span id=\"waiting\"></span></p></header>\n"
           "<main>\n";
    bool open = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PrintEntry& e = entries[i];
        if (e.opensGroup || !open) {
            if (open)
                out += "</ul>\n";
            if (!e.category.empty())
                out += "<h2>" + htmlText(trim(e.category)) + "</h2>\n";
            out += "<ul role=\"list\">\n";
            open = true;
        }
        const std::string item = htmlText(trim(e.item));
        out += e.bought ? "<li role=\"checkbox\" class=\"bought\"" : "<li role=\"checkbox\"";
        if (i < page.keys.size()) {
            out += " data-k=\"";
            out += htmlText(page.keys[i]);
            out += '"';
        }
        out += '>';
        out += item;
        if (!e.amount.empty()) {
            out += "<span style=\"margin-left:auto;padding-left:.6rem;white-space:nowrap\">";
            out += htmlText(e.amount);
            out += "</span>";
        }
        if (e.special)
            out += "<span class=\"special\">&#9733; " +
                   htmlText(translate("PhonePage", "special")) + "</span>";
        out += "</li>\n";
    }
    if (open)
        out += "</ul>\n";
    if (entries.empty())
        out += "<p style=\"margin:1rem\">" +
               htmlText(translate("PhonePage", "The list is empty.")) + "</p>\n";
    out += "</main>\n<footer>" +
           htmlText(translate("PhonePage", "Tap an entry when it is in the basket.")) +
           "</footer>\n";
    out += kScript;
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace pv
