#!/usr/bin/env python3
"""Writes the man page mirelle.6 from the README's "Controls" section (the keys table) and its
"Command line" section (its synopsis, the option table and the exit codes), so the page,
--help and the README say the same.

    make_manpage.py README.md OUT.6 VERSION
"""
import re
import sys


def section(readme, title):
    match = re.search(r"^## %s\n(.*?)(?=^## )" % re.escape(title), readme, re.S | re.M)
    if not match:
        sys.exit("make_manpage: README has no '## %s' section" % title)
    return match.group(1)


def roff(text):
    """Markdown inline text to roff: code spans bold, backslashes and leading dots escaped."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    text = re.sub(r"`([^`]*)`", r"\\fB\1\\fR", text)
    return re.sub(r"^([.'])", r"\\&\1", text)


def main():
    readme_file, out_file, version = sys.argv[1:4]
    with open(readme_file, encoding="utf-8") as f:
        readme = f.read()
    part = section(readme, "Command line")
    keys = [line.strip("|").split("|") for line in section(readme, "Controls").splitlines()
            if line.startswith("| ") and not line.startswith("| key ")]
    synopsis = re.search(r"```\n(.*?)```", part, re.S).group(1).split()
    rows = [line.strip("|").split("|") for line in part.splitlines() if line.startswith("| `")]
    after_table = part[part.rfind("|") + 1:].strip()
    lines = [".TH MIRELLE 6 \"\" \"Mirelle 2D %s\" \"Games\"" % version,
             ".SH NAME", "mirelle \\- a dress\\-up and makeover game",
             ".SH SYNOPSIS", ".B mirelle", roff(" ".join(synopsis[1:])),
             ".SH DESCRIPTION",
             "Style one girl in three phases: skin tone, make\\-up and hair; twelve categories of clothes "
             "and accessories; then the finished look in a frame, a picture and five save slots. "
             "Without options the game opens a window.",
             ".SH CONTROLS"]
    for key, action in ([c.strip() for c in row] for row in keys):
        lines += [".TP", roff(key), roff(action)]
    lines += [".SH OPTIONS"]
    for option, meaning, default in ([c.strip() for c in row] for row in rows):
        lines += [".TP", ".B " + roff(option.strip("`")), roff(meaning)]
        if default:
            lines += [".br", "Default: " + roff(default) + "."]
    lines += [".SH EXIT STATUS", roff(" ".join(after_table.split())),
              ".SH FILES",
              ".TP", ".I $XDG_DATA_HOME/mirelle2d", "saves, pictures and the game's store",
              ".TP", ".I $XDG_CONFIG_HOME/mirelle2d/settings.json",
              "window size and place, full screen, volume, whether the debug log also goes to stderr",
              ".TP", ".I $XDG_STATE_HOME/mirelle2d/mirelle.log",
              "the debug log of the last run (the one before is mirelle.log.1)",
              ".TP", ".I <prefix>/share/mirelle2d", "scenes, pictures, sounds and fonts the game ships with"]
    with open(out_file, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
