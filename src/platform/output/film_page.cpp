/*
 * Builds the text of a film page: a fixed head holding the viewer's markup and script, then
 * records, which are JSON objects in script elements. A frame's strings are escaped into JSON, its
 * picture goes in as base64, and the result is wrapped with the frame's number, by which the
 * viewer's script groups records. The head ends inside the open frames div and nothing closes it,
 * so a record can be added at the end of the page at any time; the browser's parser closes what is
 * left open. The functions keep no state between calls.
 */
#include "platform/output/film_page.h"

#include <cstdio>

namespace dsview {
namespace platform {

// Everything before the frames' records. The page is plain HTML, CSS and
// script: it must open from a file, offline, in any current browser. The
// script is in the head, so it runs once the records after it are read.
const char kFilmPageHead[] = R"page(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="dsview">
<title>dsview film</title>
<style>
  :root { color-scheme: light; }
  body { margin: 0; font: 15px/1.4 system-ui, sans-serif; background: #f3f3f3; color: #111; }
  header { position: sticky; top: 0; display: flex; flex-wrap: wrap; gap: 6px; align-items: center;
           padding: 8px 12px; background: #0000aa; color: #fff; }
  header button { font: inherit; min-width: 2.6em; padding: 3px 8px; border: 1px solid #fff;
                  border-radius: 4px; background: #5555ff; color: #fff; cursor: pointer; }
  header button:disabled { opacity: 0.45; cursor: default; }
  header input[type=range] { flex: 1 1 200px; }
  #counter { min-width: 9em; text-align: right; font-variant-numeric: tabular-nums; }
  main { padding: 12px; }
  h1 { margin: 0 0 4px; font-size: 18px; }
  #caption { margin: 0 0 6px; font-size: 17px; }
  #legend, #messages { margin: 6px 0; padding: 6px 8px; font: 13px/1.35 ui-monospace, monospace;
                       white-space: pre-wrap; }
  #legend { background: #fff; border-left: 4px solid #5555ff; }
  #messages { background: #fff0f0; border-left: 4px solid #aa0000; }
  #note { margin: 6px 0; color: #aa5500; }
  #key { margin: 6px 0; font-size: 13px; }
  #key span { margin-left: 1em; white-space: nowrap; }
  #key i { display: inline-block; width: 22px; height: 0; margin-right: 5px; vertical-align: middle;
           border-top: 3px solid; }
  #key .new { border-color: #00aaaa; }
  #key .changed { border-color: #5555ff; }
  #key .gone { border-top-style: dashed; border-color: #555555; }
  #stage { overflow: auto; max-height: calc(100vh - 120px); border: 1px solid #aaa; background: #fff;
           display: inline-block; max-width: 100%; }
  #picture { display: block; image-rendering: pixelated; }
  [hidden] { display: none !important; }
</style>
<script>
"use strict";
document.addEventListener("DOMContentLoaded", function () {
  const $ = (id) => document.getElementById(id);
  // The records of each frame, in the order written (see film_page.h).
  const records = [];
  const all = Array.from($("frames").children);
  for (const el of all) {
    const n = parseInt(el.dataset.frame, 10);
    if (n >= 1) (records[n - 1] = records[n - 1] || []).push(el);
  }
  // Only the last record can be incomplete: the run was stopped while it
  // was written. It is left out, and with it a frame it would have begun.
  const tail = all[all.length - 1];
  if (tail !== undefined && parse(tail) === null) {
    const n = parseInt(tail.dataset.frame, 10);
    if (n >= 1) {
      records[n - 1].pop();
      if (records[n - 1].length === 0 && n === records.length) records.pop();
    }
  }
  const count = records.length;
  const slider = $("slider");
  let current = count;
  let timer = null;

  function parse(el) {
    try {
      const r = JSON.parse(el.textContent);
      return r !== null && typeof r === "object" ? r : null;
    } catch (e) {
      return null;
    }
  }

  function frame(n) {
    const f = { kind: "", caption: "", legend: [], messages: "", note: "", width: 0, height: 0, png: "",
                changes: false };
    for (const el of records[n - 1] || []) {
      const r = parse(el);
      if (r === null) continue;
      for (const k of Object.keys(r)) f[k] = k === "messages" ? f.messages + r[k] : r[k];
    }
    return f;
  }

  // #N, or the last frame when the address names none of them.
  function fromAddress() {
    const n = parseInt(location.hash.slice(1), 10);
    return n >= 1 && n <= count ? n : count;
  }

  function setText(id, text) {
    const el = $(id);
    el.textContent = text;
    el.hidden = text === "";
  }

  function show(n, keepAddress) {
    if (count === 0) {
      $("title").textContent = "No view was shown.";
      document.body.dataset.frame = "0";
      return;
    }
    current = Math.min(Math.max(n, 1), count);
    const f = frame(current);
    $("title").textContent = "Frame " + current + ": " + (f.kind || "(this frame could not be read)");
    setText("caption", f.caption);
    setText("legend", f.legend.join("\n"));
    setText("messages", f.messages);
    setText("note", f.note);
    $("key").hidden = f.changes !== true;
    const img = $("picture");
    img.src = f.png ? "data:image/png;base64," + f.png : "";
    img.width = f.width;
    img.height = f.height;
    img.alt = f.kind + (f.caption ? ": " + f.caption : "");
    slider.max = String(count);
    slider.value = String(current);
    $("counter").textContent = "frame " + current + " of " + count;
    $("first").disabled = $("prev").disabled = current === 1;
    $("last").disabled = $("next").disabled = current === count;
    document.title = "dsview film - frame " + current + " of " + count;
    document.body.dataset.frame = String(current);
    if (!keepAddress && location.hash !== "#" + current) history.replaceState(null, "", "#" + current);
  }

  function stop() {
    if (timer !== null) clearInterval(timer);
    timer = null;
    $("play").innerHTML = "&#x25B6; Play";
  }

  function play() {
    if (timer !== null) return stop();
    if (current === count) show(1);
    $("play").innerHTML = "|| Pause";
    timer = setInterval(() => {
      if (current >= count) return stop();
      show(current + 1);
    }, 1000);
  }

  $("first").onclick = () => { stop(); show(1); };
  $("prev").onclick = () => { stop(); show(current - 1); };
  $("next").onclick = () => { stop(); show(current + 1); };
  $("last").onclick = () => { stop(); show(count); };
  $("play").onclick = play;
  slider.oninput = () => { stop(); show(parseInt(slider.value, 10)); };
  window.addEventListener("hashchange", () => show(fromAddress(), true));
  document.addEventListener("keydown", (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const steps = { ArrowRight: 1, ArrowDown: 1, PageDown: 1, ArrowLeft: -1, ArrowUp: -1, PageUp: -1 };
    if (e.key in steps) { stop(); show(current + steps[e.key]); }
    else if (e.key === "Home") { stop(); show(1); }
    else if (e.key === "End") { stop(); show(count); }
    else if (e.key === " ") play();
    else return;
    e.preventDefault();
  });
  show(fromAddress(), true);
});
</script>
</head>
<body>
<header>
  <button id="first" title="First frame (Home)">|&#x25C0;</button>
  <button id="prev" title="Previous frame (Left)">&#x25C0;</button>
  <button id="play" title="Play, a frame a second (Space)">&#x25B6; Play</button>
  <button id="next" title="Next frame (Right)">&#x25B6;</button>
  <button id="last" title="Last frame (End)">&#x25B6;|</button>
  <input id="slider" type="range" min="1" max="1" value="1" aria-label="Frame">
  <span id="counter"></span>
</header>
<main>
  <h1 id="title"></h1>
  <p id="caption" hidden></p>
  <div id="legend" hidden></div>
  <div id="messages" hidden></div>
  <p id="note" hidden></p>
  <p id="key" hidden>What changed since the frame before:
    <span><i class="new"></i>new link or node</span>
    <span><i class="changed"></i>value changed</span>
    <span><i class="gone"></i>link or node gone (its last value)</span></p>
  <div id="stage"><img id="picture" alt=""></div>
</main>
<div id="frames" hidden>)page";

namespace {

void appendHex4(std::string& out, unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", v & 0xFFFFu);
    out += buf;
}

// Length of the well-formed UTF-8 sequence at s[i], 0 when there is none.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    // Plain char may be signed; without the cast a byte from 0x80 up could be negative and pass
    // the test for ASCII below.
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t len;
    unsigned min;
    unsigned cp;
    if (b < 0x80) return 1;
    // The lead byte fixes the length and gives the first bits of the code point; min is the
    // smallest code point that needs that length. 0xC0 and 0xC1 are left out because they could
    // only begin overlong forms of ASCII, and 0x80 to 0xBF cannot begin a sequence.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        min = 0x80;
        cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        min = 0x800;
        cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        // A lead byte above 0xF4 would give a code point beyond 0x10FFFF, so it falls through to
        // the refusal.
        len = 4;
        min = 0x10000;
        cp = b & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string is refused before its missing bytes are read.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // The right shape is not enough: E0 80 80 is an overlong form (0 is below 0x800), ED A0 80 is
    // the surrogate 0xD800, and F4 90 80 80 is 0x110000, past the last code point.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Appends one "name":"text" pair. The name goes in as it is, so it must need no escaping; the
// commas between pairs are the caller's.
void appendField(std::string& out, const char* name, const std::string& text) {
    out += '"';
    out += name;
    out += "\":\"";
    out += jsonText(text);
    out += '"';
}

}  // namespace

std::string base64(const unsigned char* data, std::size_t size) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. As the string
    // starts out full of '=', the padding is already there and the code below overwrites only the
    // characters that carry data. With size 0 the string is empty and neither the loop nor the
    // tail writes anything.
    std::string out((size + 2) / 3 * 4, '=');
    char* o = &out[0];
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3, o += 4) {
        // Three bytes make 24 bits, taken out as four groups of six from the top: 4D 61 6E becomes
        // "TWFu".
        const unsigned v = (unsigned{data[i]} << 16) | (unsigned{data[i + 1]} << 8) | data[i + 2];
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
        o[3] = kAlphabet[v & 63];
    }
    // One or two bytes are left over, and the missing ones count as zero bits. 4D alone gives
    // "TQ==", 4D 61 gives "TWE=".
    if (i < size) {
        unsigned v = unsigned{data[i]} << 16;
        if (i + 1 < size) v |= unsigned{data[i + 1]} << 8;
        o[0] = kAlphabet[v >> 18];
        o[1] = kAlphabet[(v >> 12) & 63];
        if (i + 1 < size) o[2] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

// Escapes text for the inside of a JSON string; the surrounding quotes are the caller's. The
// result is valid UTF-8 whatever bytes come in, as the page declares that encoding.
std::string jsonText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The header has no increment because the step varies: a whole UTF-8 sequence, or a single
    // byte.
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80) {
            const std::size_t len = utf8Length(text, i);
            if (len == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text, i, len);
                i += len;
            }
            continue;
        }
        switch (b) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // A "</script>" in the text would end the record's element early. Escaped, no '<'
            // reaches the HTML parser, and JSON.parse turns it back into the character.
            case '<':
                out += "\\u003c";
                break;
            default:
                // JSON forbids raw control characters below 0x20; 0x7F would be allowed but is
                // escaped with them.
                if (b < 0x20 || b == 0x7F) {
                    appendHex4(out, b);
                } else {
                    out += static_cast<char>(b);
                }
        }
        ++i;
    }
    return out;
}

// The keys must match the fields that frame() in the page's script fills in. The frame's number is
// not among them: it travels in the data-frame attribute that filmRecord writes.
std::string filmFrameJson(const FilmFrame& f) {
    std::string out;
    // The picture is usually by far the largest part, so reserving for it avoids copying it as the
    // string grows. The 256 is slack for keys and short fields, not a limit.
    out.reserve(f.pngBase64.size() + f.messages.size() + f.caption.size() + 256);
    out += '{';
    appendField(out, "kind", f.kind);
    out += ',';
    appendField(out, "caption", f.caption);
    out += ",\"legend\":[";
    for (std::size_t k = 0; k < f.legend.size(); ++k) {
        if (k > 0) out += ',';
        out += '"';
        out += jsonText(f.legend[k]);
        out += '"';
    }
    out += "],";
    appendField(out, "messages", f.messages);
    out += ',';
    appendField(out, "note", f.note);
    out += ",\"width\":" + std::to_string(f.width) + ",\"height\":" + std::to_string(f.height);
    // Left out when false, which is the value the script starts from.
    if (f.changes) out += ",\"changes\":true";
    // Base64 needs no escaping.
    out += ",\"png\":\"";
    out += f.pngBase64;
    out += "\"}";
    return out;
}

// The type keeps the browser from running the element as script; the viewer reads its text
// instead. json must hold no "</script>", which jsonText and the base64 alphabet ensure for the
// records built here. number counts from 1, as the viewer skips anything lower. A record cut off
// inside its JSON lacks the closing brace, fails to parse, and is left out by the viewer when it
// is the last one.
std::string filmRecord(int number, const std::string& json) {
    std::string out = "\n<script type=\"application/json\" data-frame=\"" + std::to_string(number) + "\">";
    // 9 is the length of the closing tag.
    out.reserve(out.size() + json.size() + 9);
    out += json;
    out += "</script>";
    return out;
}

std::string filmFrameRecord(const FilmFrame& frame) { return filmRecord(frame.number, filmFrameJson(frame)); }

// The object has a messages key and no other, so the viewer keeps the frame's other fields and
// adds this text to the messages it already has: "a" in the frame's record and "b" here are shown
// as "ab". number is that of the frame the text belongs to.
std::string filmMessagesRecord(int number, const std::string& text) {
    std::string json = "{";
    appendField(json, "messages", text);
    json += '}';
    return filmRecord(number, json);
}

// Gives the whole page as one string, in the same form as a page grown by appending. The numbers
// come from the frames, not from their place in the list, so the caller must have set them. An
// empty list gives the head alone, which the viewer shows as "No view was shown."
std::string filmPage(const std::vector<FilmFrame>& frames) {
    std::string page = kFilmPageHead;
    for (const FilmFrame& frame : frames)
        page += filmFrameRecord(frame);
    return page;
}

}  // namespace platform
}  // namespace dsview
