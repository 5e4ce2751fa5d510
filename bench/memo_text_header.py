#!/usr/bin/env python3
"""Writes a C++ header holding the text the updater's window shows at start in
its memo (the lines of mReceive in the form's text), for the start-up
benchmark's floor program that shows the same controls without the skin.
Usage: memo_text_header.py FORM.dfm OUT.h"""
import sys
from pathlib import Path


def memo_lines(form_text: str) -> list:
    lines = form_text.splitlines()
    start = next(i for i, line in enumerate(lines) if line.strip() == "object mReceive: TTeMemo")
    first = next(i for i in range(start, len(lines)) if lines[i].strip() == "Lines.Strings = (")
    text = []
    for line in lines[first + 1:]:
        item = line.strip()
        closing = item.endswith(")")
        if closing:
            item = item[:-1]
        if not (item.startswith("'") and item.endswith("'")):
            raise SystemExit(f"unexpected memo line: {line!r}")
        text.append(item[1:-1].replace("''", "'"))
        if closing:
            return text
    raise SystemExit("the memo's lines do not end")


def c_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main() -> None:
    form, out = Path(sys.argv[1]), Path(sys.argv[2])
    lines = memo_lines(form.read_text(encoding="utf-8"))
    # Each line ends in CR LF, as the memo holds it.
    body = "\n".join("    " + c_string(line)[:-1] + '\\r\\n"' for line in lines)
    out.write_text("// Generated from the form's text: the memo's lines at start, UTF-8.\n#pragma once\n"
                   "inline constexpr char kMemoText[] =\n" + body + ";\n", encoding="utf-8")


if __name__ == "__main__":
    main()
