#!/usr/bin/env python3
"""Runs the spirelo-calc examples of the README's command-line section under
C.UTF-8, de_DE.UTF-8 and ja_JP.UTF-8 and checks that each prints what the
README shows (standard output and standard error together).

    python3 tools/readme_cli_examples.py [BUILD_DIR | PROGRAM]

A line "$ spirelo-calc ..." is run by the shell with spirelo-calc taken from
the build (build/ by default); the lines after it, up to the next "$ " or the
end of the block, are what it must print. The de_DE and ja_JP locales are
taken from the folder that SPIRELO_TEST_LOCALES names (CTest's fixture
test_locales builds them there once for a run) or, without it, built with
localedef in a scratch directory."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parent.parent
given = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else root / "build"
# A build directory, or the program itself (a multi-config build keeps it in
# a folder per configuration).
calc = given if given.is_file() else given / "cli" / "spirelo-calc"

readme = (root / "README.md").read_text(encoding="utf-8")
section = readme.split("## Command line", 1)[1].split("\n## ", 1)[0]
examples = []
for block in re.findall(r"```\n(.*?)```", section, re.S):
    for chunk in re.split(r"^\$ ", block, flags=re.M)[1:]:
        command, _, shown = chunk.partition("\n")
        examples.append((command, shown))

failures = 0
with tempfile.TemporaryDirectory() as scratch, tempfile.TemporaryDirectory() as work:
    locales = os.environ.get("SPIRELO_TEST_LOCALES")
    if not locales:
        locales = scratch
        for name in ("de_DE", "ja_JP"):
            subprocess.run(["localedef", "-i", name, "-f", "UTF-8", f"{locales}/{name}.UTF-8"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for locale in ("C.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"):
        if locale != "C.UTF-8" and not os.path.exists(f"{locales}/{locale}/LC_NUMERIC"):
            sys.exit(f"no {locale} locale in {locales}")
        environment = dict(os.environ, LOCPATH=locales, LC_ALL=locale, LANGUAGE="")
        for command, shown in examples:
            line = command.replace("spirelo-calc", str(calc))
            run = subprocess.run(line, shell=True, cwd=work, env=environment, capture_output=True, text=True)
            printed = run.stdout + run.stderr
            if printed != shown:
                failures += 1
                print(f"{locale}: $ {command}\n--- README\n{shown}--- printed\n{printed}")
print(f"{len(examples)} examples, 3 locales, {failures} differences")
sys.exit(1 if failures else 0)
