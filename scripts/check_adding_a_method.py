#!/usr/bin/env python3
"""Follows docs/adding-a-method.md in a copy of the tree: puts each of its code blocks where the block's first line
says, builds, and runs the tests that the page adds. Fails when the page's code does not build there or its test
fails, so that the page stays true.

A block's first line names its file: `// src/settlements/payments.cpp`. Its `#include` lines go after the file's
last one, and the rest at the end of the innermost namespace that closes the file. A first line that goes on
`, in the table of NAME` puts the rest at the end of that class's table instead.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = os.path.join(ROOT, "docs", "adding-a-method.md")
# What CMake reads with the tests on.
TREE = ["CMakeLists.txt", "src", "tests", "bench", "examples"]


def blocks(page):
    """The page's C++ blocks that name a file: (file, table or None, lines)."""
    found = []
    for code in re.findall(r"^```cpp\n(.*?)^```", page, re.S | re.M):
        first, *rest = code.splitlines()
        named = re.fullmatch(r"// ([\w/.-]+)(?:, in the table of (\w+))?", first.strip())
        if named:
            found.append((named.group(1), named.group(2), rest))
    return found


def fail(message):
    sys.exit("docs/adding-a-method.md: " + message)


def put(lines, where, block):
    lines[where:where] = [line + "\n" for line in block]


def apply(copy, file, table, block):
    path = os.path.join(copy, file)
    lines = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as text:
            lines = text.readlines()
    elif table:
        fail(file + " is not there")
    includes = [line for line in block if line.startswith("#include")]
    body = "\n".join(line for line in block if not line.startswith("#include")).strip("\n").split("\n")

    if table:
        opening = next((n for n, line in enumerate(lines) if f'"{table}", c) {{' in line), None)
        if opening is None:
            fail(f"{file} has no table of {table}")
        closing = next(n for n in range(opening, len(lines)) if lines[n].rstrip() == "}")
        indent = re.match(r"\s*", lines[closing - 1]).group()
        put(lines, closing, [indent + line for line in body])
    elif lines:
        # Above the namespaces that close the file, or at its end when it has none.
        end = len(lines)
        while end > 0 and (not lines[end - 1].strip() or lines[end - 1].startswith("}  // namespace")):
            end -= 1
        while end < len(lines) and not lines[end].startswith("}  // namespace"):
            end += 1
        put(lines, end, body + [""])
    else:
        put(lines, 0, body)

    if includes:
        last = max((n for n, line in enumerate(lines) if line.startswith("#include")), default=-1)
        put(lines, last + 1, includes)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as text:
        text.writelines(lines)


def run(*command, cwd=None):
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        print(done.stdout)
        fail("the step " + " ".join(command[:2]) + " failed")
    return done.stdout


def main():
    with open(PAGE, encoding="utf-8") as text:
        page = text.read()
    steps = blocks(page)
    tests = sorted(set(re.findall(r"^TEST_P?\((\w+), ", page, re.M)))
    programs = {os.path.dirname(file).split("/")[-1] + "_tests" for file, _, _ in steps if file.startswith("tests/")}
    if not steps or not tests or len(programs) != 1:
        fail("names no file to change, no test, or tests in other than one folder")

    with tempfile.TemporaryDirectory() as copy:
        for name in TREE:
            source = os.path.join(ROOT, name)
            (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, os.path.join(copy, name))
        for file, table, block in steps:
            apply(copy, file, table, block)

        build = os.path.join(copy, "build")
        # Warnings stop it, as in CI; without the optimiser it builds sooner.
        run("cmake", "-S", copy, "-B", build, "-G", "Ninja", "-DVOSTREL_WERROR=ON")
        program = programs.pop()
        run("cmake", "--build", build, "--target", program)
        suites = ":".join(f"{suite}.*:*/{suite}.*" for suite in tests)
        output = run(os.path.join(build, "tests", program), "--gtest_filter=" + suites, "--gtest_brief=1")
        passed = re.search(r"^\[  PASSED  \] (\d+) tests?", output, re.M)
        if not passed or passed.group(1) == "0":
            print(output)
            fail("its tests did not run")
        print(f"docs/adding-a-method.md: built, and {passed.group(1)} of its tests passed")


main()
