#!/usr/bin/env python3
"""Checks the translation catalogues against the sources.

    check_translations.py LUPDATE CATALOGUE.ts [CATALOGUE.ts ...] -- FOLDER [FOLDER ...]

FOLDERs are the source folders with texts, as the update_translations target
scans them.

Fails, naming each entry, when a catalogue
- lacks a text of the sources, or still holds one they no longer have (lupdate,
  run over the sources into a copy of the catalogue, adds or retires it);
- has an entry unfinished or empty;
- translates a caption with another number of Alt letters, a message with
  other %1, %2 ... markers, or rich text with other tags than its source;
- for a language written in Latin letters, leaves a Japanese character in.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef\u203b]")


def alt_letters(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def markers(text):
    return sorted(set(re.findall(r"%[1-9]", text)))


def tags(text):
    return sorted(re.findall(r"</?[a-zA-Z]+>", text))


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation")


def check(lupdate, folders, catalogue):
    problems = []
    language = os.path.basename(catalogue)[: -len(".ts")].rsplit("_", 1)[-1]
    for context, source, translation in messages(catalogue):
        where = f"{context}: {source!r}"
        text = translation.text or "" if translation is not None else ""
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("vanished", "obsolete"):
            problems.append(f"{where}: no longer in the sources ({kind})")
            continue
        if kind == "unfinished" or not text:
            problems.append(f"{where}: not translated")
            continue
        if alt_letters(text) != alt_letters(source):
            problems.append(f"{where}: {text!r} has {alt_letters(text)} Alt letters, the source {alt_letters(source)}")
        if markers(text) != markers(source):
            problems.append(f"{where}: {text!r} has the markers {markers(text)}, the source {markers(source)}")
        if tags(text) != tags(source):
            problems.append(f"{where}: {text!r} has the tags {tags(text)}, the source {tags(source)}")
        if language in ("en",) and JAPANESE.search(text):
            problems.append(f"{where}: {text!r} keeps a Japanese character")

    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(catalogue))
        shutil.copy(catalogue, copy)
        run = subprocess.run([lupdate, "-locations", "none", *folders, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f"lupdate failed: {run.stderr.strip()}")
        else:
            known = {(c, s) for c, s, _ in messages(catalogue)}
            for context, source, translation in messages(copy):
                kind = translation.get("type") if translation is not None else None
                if (context, source) not in known:
                    problems.append(f"{context}: {source!r}: in the sources, not in the catalogue "
                                    "(build the update_translations target and translate it)")
                elif kind in ("vanished", "obsolete") and (context, source) in known:
                    problems.append(f"{context}: {source!r}: in the catalogue, no longer in the sources")
    return problems


def main():
    arguments = sys.argv[1:]
    if "--" not in arguments or arguments.index("--") < 2 or arguments[-1] == "--":
        print(__doc__, file=sys.stderr)
        return 2
    split = arguments.index("--")
    lupdate, catalogues, folders = arguments[0], arguments[1:split], arguments[split + 1:]
    if not shutil.which(lupdate):
        print(f"lupdate not found ({lupdate}); it comes with Debian's qt6-l10n-tools", file=sys.stderr)
        return 1
    failed = False
    for catalogue in catalogues:
        problems = check(lupdate, folders, catalogue)
        for problem in problems:
            print(f"{os.path.basename(catalogue)}: {problem}")
        if not problems:
            count = sum(1 for _ in messages(catalogue))
            print(f"{os.path.basename(catalogue)}: {count} texts, every one translated")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
