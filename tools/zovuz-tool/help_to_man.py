#!/usr/bin/env python3
"""Writes the manual page zovuz-tool(1) from the tool's own help, so that the two never say different things.

    help_to_man.py ZOVUZ_TOOL OUT.1 VERSION

Runs `zovuz-tool --help` and `zovuz-tool COMMAND --help` for every command that help lists, and turns their text
into roff. The help texts keep one layout, which is all this script relies on:

    Usage: zovuz-tool ...          the usage line (further usage lines are indented under it)
    A paragraph of text,           lines that start at the left margin, up to a blank line
    Heading:                       a section: a line at the left margin that ends with ":"
      term   what it means         entries: two blanks, the term, at least two blanks, the text
             more of the text      a line indented deeper continues the entry above
      a long term                  a term alone on its line takes its text from the lines below

Anything else (a tab, a line that fits none of these) stops the build, so a help text that would give a broken
page is found at once.
"""

import re
import subprocess
import sys


class HelpError(Exception):
    pass


def run_help(tool, *args):
    result = subprocess.run([tool, *args, "--help"], capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        raise HelpError(f"{' '.join(['zovuz-tool', *args, '--help'])} exited with {result.returncode}")
    return result.stdout


def parse(text, where):
    """The help as a list of blocks: ("usage", [lines]), ("text", words) and ("section", heading, entries)."""
    if "\t" in text:
        raise HelpError(f"{where}: a tab in the help")
    blocks = []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
            continue
        if line.startswith("Usage: "):
            usage = [line[len("Usage: "):]]
            i += 1
            while i < len(lines) and lines[i].startswith("       ") and lines[i].strip():
                usage.append(lines[i].strip())
                i += 1
            blocks.append(("usage", usage))
        elif not line.startswith(" ") and line.endswith(":"):
            heading = line[:-1]
            entries = []
            i += 1
            while i < len(lines) and lines[i].strip():
                entry = lines[i]
                indent = len(entry) - len(entry.lstrip(" "))
                if indent == 2:
                    term, _, meaning = entry[2:].partition("  ")
                    entries.append([term.rstrip(), meaning.strip()])
                elif indent > 2 and entries:
                    entries[-1][1] = (entries[-1][1] + " " + entry.strip()).strip()
                else:
                    raise HelpError(f"{where}: under \"{heading}:\", a line that is no entry: {entry!r}")
                i += 1
            for term, meaning in entries:
                if not term or not meaning:
                    raise HelpError(f"{where}: under \"{heading}:\", an entry without a term or a text")
            blocks.append(("section", heading, entries))
        elif not line.startswith(" "):
            words = []
            while i < len(lines) and lines[i].strip():
                if lines[i].startswith(" "):
                    raise HelpError(f"{where}: an indented line in a paragraph: {lines[i]!r}")
                words.append(lines[i].strip())
                i += 1
            blocks.append(("text", " ".join(words)))
        else:
            raise HelpError(f"{where}: a line that belongs to nothing: {line!r}")
    return blocks


def escape(text):
    """Plain text for roff: backslashes shown, hyphens as the minus that a shell needs, no control line."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def synopsis(text):
    """A usage line or a term: options and the tool's name bold, placeholders (capital words) italic."""
    out = []
    for token in re.split(r"(\s+|[\[\]|])", text):
        if not token or token.isspace() or token in "[]|":
            out.append(token)
        elif token.startswith("-") or token == "zovuz-tool" or re.fullmatch(r"[a-z]+:?", token):
            out.append(r"\fB" + escape(token) + r"\fR")
        elif re.fullmatch(r"[A-Z][A-Z0-9_]*(\.[a-z]+)?", token):
            out.append(r"\fI" + escape(token) + r"\fR")
        else:
            out.append(escape(token))
    return "".join(out)


def section_name(heading):
    return re.sub(r"\s*\(.*\)$", "", heading).upper()


def roff_entries(entries):
    out = []
    for term, meaning in entries:
        out += [".TP", synopsis(term), escape(meaning)]
    return out


def manual(tool, version):
    top = parse(run_help(tool), "zovuz-tool --help")
    usage = next(b[1] for b in top if b[0] == "usage")
    texts = [b[1] for b in top if b[0] == "text"]
    sections = [b for b in top if b[0] == "section"]
    commands = next(b[2] for b in sections if b[1] == "Commands")
    if not texts:
        raise HelpError("zovuz-tool --help: no paragraph to name the tool by")
    summary = texts[0].rstrip(".")
    summary = summary[0].lower() + summary[1:]

    out = [
        '.TH ZOVUZ\\-TOOL 1 "" "Zovuz %s" "Zovuz"' % escape(version),
        # Options and file names are never split at a line's end.
        ".nh",
        ".SH NAME",
        "zovuz\\-tool \\- " + escape(summary),
        ".SH SYNOPSIS",
    ]
    for i, line in enumerate(usage):
        out += ([".br"] if i else []) + [synopsis(line)]
    out += [".SH DESCRIPTION", escape(texts[0])]
    for text in texts[1:]:
        out += [".PP", escape(text)]

    out.append(".SH COMMANDS")
    for name, _ in commands:
        blocks = parse(run_help(tool, name), f"zovuz-tool {name} --help")
        out.append(".SS " + escape(name))
        for i, block in enumerate(blocks):
            if block[0] == "usage":
                out += ([".PP"] if i else []) + [synopsis(line) for line in block[1]]
            elif block[0] == "text":
                out += [".PP", escape(block[1])]
            else:
                out += [".PP", r"\fB" + escape(block[1]) + r"\fR", ".RS"] + roff_entries(block[2]) + [".RE"]

    for block in sections:
        if block[1] != "Commands":
            out += ['.SH "%s"' % escape(section_name(block[1]))] + roff_entries(block[2])
    out += [".SH SEE ALSO", ".BR zovuz (6)"]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: help_to_man.py ZOVUZ_TOOL OUT.1 VERSION")
    tool, target, version = sys.argv[1:]
    try:
        page = manual(tool, version)
    except HelpError as error:
        sys.exit(f"help_to_man.py: {error}")
    with open(target, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
