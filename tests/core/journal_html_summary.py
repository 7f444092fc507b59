#!/usr/bin/env python3
"""Reads an exported journal page with Python's own HTML parser, as a
browser would take it apart, and prints what a reader gets as JSON: the
page's language and character set, each reading's heading, comment, card
captions, pictures and outcome, the pictures the style sheet holds, and
every reference that would leave the page (none may)."""

import base64
import json
import re
import sys
from html.parser import HTMLParser

VOID = {"meta", "link", "img", "br", "hr", "input", "source"}


class Summary(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lang = None
        self.charset = None
        self.sections = []
        self.outside = []  # references that leave the page
        self.style = ""
        self.stack = []
        self.text_target = None
        self.open_tags = 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag not in VOID:
            self.stack.append((tag, attrs.get("class", "")))
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"].lower()
        for name in ("src", "href", "srcset", "action", "data", "poster"):
            if name in attrs and not attrs[name].startswith("data:"):
                self.outside.append(attrs[name])
        if "style" in attrs and "url(" in attrs["style"]:
            self.outside.append(attrs["style"])
        classes = attrs.get("class", "").split()
        if tag == "section" and "legging" in classes:
            self.sections.append(
                {"heading": "", "comment": "", "captions": [], "pictures": [],
                 "pictureClasses": [], "outcome": ""})
        if not self.sections:
            return
        section = self.sections[-1]
        if tag == "h2":
            self.text_target = "heading"
        elif tag == "p" and "opmerking" in classes:
            self.text_target = "comment"
        elif tag == "figcaption":
            section["captions"].append("")
            self.text_target = "caption"
        elif tag == "span" and "foto" in classes:
            section["pictures"].append(attrs.get("aria-label", ""))
            section["pictureClasses"] += [c for c in classes if c != "foto"]
        elif tag == "p" and self.in_class("uitkomst"):
            self.text_target = "outcome"

    def in_class(self, name):
        return any(name in c.split() for _, c in self.stack)

    def handle_endtag(self, tag):
        while self.stack:
            top, _ = self.stack.pop()
            if top == tag:
                break
        if tag in ("h2", "p", "figcaption"):
            self.text_target = None

    def handle_data(self, data):
        if self.stack and self.stack[-1][0] == "style":
            self.style += data
            return
        if not self.sections or not self.text_target:
            return
        section = self.sections[-1]
        if self.text_target == "caption":
            section["captions"][-1] += data
        else:
            section[self.text_target] += data


def main():
    with open(sys.argv[1], "rb") as f:
        raw = f.read()
    page = Summary()
    page.feed(raw.decode("utf-8"))
    page.close()
    styles = {}
    for name, mime, data in re.findall(
            r"\.(p\d+)\{background-image:url\(data:([^;]+);base64,([^)]*)\)\}", page.style):
        picture = base64.b64decode(data, validate=True)
        styles[name] = {"mime": mime, "jpeg": picture[:3] == b"\xff\xd8\xff",
                        "bytes": len(picture)}
    for url in re.findall(r"url\(([^)]*)\)", page.style):
        if not url.startswith("data:"):
            page.outside.append(url)
    if re.search(r"@import", page.style):
        page.outside.append("@import")
    json.dump({"lang": page.lang, "charset": page.charset, "sections": page.sections,
               "styles": styles, "outside": page.outside,
               "unclosed": [t for t, _ in page.stack]},
              sys.stdout, ensure_ascii=False)


main()
