#!/usr/bin/env python3
"""Writes one coefficient table of the Moon and planet series from its data file.

Run by the build (ephemeris/CMakeLists.txt), once per data file:

    gen_series.py DATA OUTPUT [--shared SHARED_DATA]

DATA is one of the files beside this script (moon.txt, venus.txt, mars.txt, jupiter.txt,
mercury.txt, planet_arguments.txt); OUTPUT the C++ table it becomes (moon_series.inc, ...), which
ephemeris/*.cpp include as "ephemeris/<name>.inc" from the build tree. For a planet, SHARED_DATA
is planet_arguments.txt: the planet's first argument slots must be the shared arguments, in their
order.

The data files hold the tables as the series are written: one mean argument or one term per line,
in the order they are summed. The format (every file says it again in its header):

    table NAME          the C++ names: kNAMEArguments, kNAMETHE, kNAMERHO, kNAMEPHI
    slots A G B ...     the mean arguments the multipliers of a term go with, in slot order
    count SECTION n     the number of rows of a section; a file whose sections have other
                        counts is refused
    [arguments]         rows "name | meaning | constant | rate per century | T^2 coefficient";
                        the rate is one number or "whole revolutions + remainder" (or " - "), the
                        T^2 coefficient "none" when there is none
    [THE] [RHO] [PHI]   one term a row: "+23.89684 sin(B+N)", "-0.0125 T sin(B+N)", "+3649.33705",
                        "+0.121291 T", "-0.00035 sin(A+16E-18W)"

Anything else, a term with a name that is not a slot, a name twice in one argument, a multiplier
out of range, is refused with the file's line number, and no output is written.
"""
import argparse
import os
import re
import sys

MAX_ARGUMENTS = 10  # kMaxArguments of ephemeris/series.h
SERIES = ("THE", "RHO", "PHI")

# coefficient, "T", then "sin B" or "sin(B+N)"; all but the coefficient may be missing.
TERM = re.compile(r"^(?P<coef>[+-]\d+(?:\.\d+)?)(?: (?P<t>T))?"
                  r"(?: (?P<fn>sin|cos)(?: (?P<name>[A-Z])|(?P<sum>\([^()]+\))))?$")
SUMMAND = re.compile(r"([+-]?)(\d*)([A-Z])")
NUMBER = re.compile(r"^[+-]?\d+(?:\.\d+)?$")


class DataError(Exception):
    pass


class Table:
    def __init__(self, path):
        self.path = path
        self.name = None
        self.slots = None
        self.counts = {}
        self.arguments = []  # (name, meaning, constant, whole, rest, t2), as C++ literals
        self.series = {}  # section -> [(coef, times_t, fn, k, text)]
        self.read()

    def fail(self, line_no, message):
        raise DataError(f"{self.path}:{line_no}: {message}")

    def read(self):
        section = None
        with open(self.path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        rows = {}
        for no, raw in enumerate(lines, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = re.match(r"^\[(\w+)\]$", line)
            if m:
                section = m.group(1)
                if section != "arguments" and section not in SERIES:
                    self.fail(no, f"unknown section [{section}]")
                if section in rows:
                    self.fail(no, f"section [{section}] given twice")
                rows[section] = []
                continue
            if section is None:
                self.directive(no, line)
            else:
                rows[section].append((no, line))
        if self.name is None:
            self.fail(len(lines), "no 'table' line")
        for section, count in self.counts.items():
            got = len(rows.get(section, []))
            if got != count:
                self.fail(len(lines), f"[{section}] has {got} rows, its count line says {count}")
        for section in rows:
            if section not in self.counts:
                self.fail(len(lines), f"[{section}] has no count line")
        for no, line in rows.get("arguments", []):
            self.arguments.append(self.argument(no, line))
        names = [a[0] for a in self.arguments]
        if len(set(names)) != len(names):
            self.fail(len(lines), "an argument is named twice")
        for section in SERIES:
            if section in rows:
                if self.slots is None:
                    self.fail(len(lines), "a series without a 'slots' line")
                self.series[section] = [self.term(no, line) for no, line in rows[section]]

    def directive(self, no, line):
        words = line.split()
        if words[0] == "table" and len(words) == 2 and re.match(r"^[A-Z]\w*$", words[1]):
            self.name = words[1]
        elif words[0] == "slots" and len(words) > 1:
            self.slots = words[1:]
            if len(self.slots) > MAX_ARGUMENTS:
                self.fail(no, f"more than {MAX_ARGUMENTS} slots")
            if len(set(self.slots)) != len(self.slots) or not all(re.match(r"^[A-Z]$", s) for s in self.slots):
                self.fail(no, "slots are single capital letters, each once")
        elif words[0] == "count" and len(words) == 3 and words[2].isdigit():
            self.counts[words[1]] = int(words[2])
        else:
            self.fail(no, f"not a directive: {line}")

    def argument(self, no, line):
        cells = [c.strip() for c in line.split("|")]
        if len(cells) != 5:
            self.fail(no, "an argument row has five cells: name | meaning | constant | rate | T^2")
        name, meaning, constant, rate, t2 = cells
        if not re.match(r"^[A-Z]$", name):
            self.fail(no, f"argument name {name!r} is not one capital letter")
        m = re.match(r"^([+-]?\d+(?:\.\d+)?)(?: ([+-]) (\d+(?:\.\d+)?))?$", rate)
        if not m or not NUMBER.match(constant) or not (t2 == "none" or NUMBER.match(t2)):
            self.fail(no, "constant, rate and T^2 coefficient must be plain decimal numbers")
        whole = float(m.group(1))
        rest = 0.0 if m.group(2) is None else float(m.group(2) + m.group(3))
        return (name, meaning, repr(float(constant)), repr(whole), repr(rest), repr(0.0 if t2 == "none" else float(t2)))

    def term(self, no, line):
        m = TERM.match(line)
        if not m:
            self.fail(no, f"not a term: {line}")
        k = [0] * MAX_ARGUMENTS
        if m.group("fn"):
            arg = m.group("name") or m.group("sum")[1:-1]
            pos = 0
            seen = set()
            for s in SUMMAND.finditer(arg):
                if s.start() != pos or (s.start() > 0 and not s.group(1)):
                    self.fail(no, f"cannot read the argument {arg}")
                pos = s.end()
                letter = s.group(3)
                if letter not in self.slots:
                    self.fail(no, f"{letter} is not one of the slots {' '.join(self.slots)}")
                if letter in seen:
                    self.fail(no, f"{letter} twice in {arg}")
                seen.add(letter)
                value = int(s.group(2) or "1") * (-1 if s.group(1) == "-" else 1)
                if not -127 <= value <= 127:
                    self.fail(no, f"multiplier {value} out of range")
                k[self.slots.index(letter)] = value
            if pos != len(arg):
                self.fail(no, f"cannot read the argument {arg}")
        coef = m.group("coef").lstrip("+")
        if float(coef) == 0.0:
            self.fail(no, "a term with coefficient 0")
        fn = {"sin": "kSin", "cos": "kCos", None: "kNone"}[m.group("fn")]
        return (coef, m.group("t") is not None, fn, k, line)


def argument_rows(table, names):
    by_name = {a[0]: a for a in table.arguments}
    return [by_name[n] for n in names]


def write(table, shared, out):
    source = "ephemeris/series/" + os.path.basename(table.path)
    rows = []
    emit = rows.append
    names = [a[0] for a in table.arguments]
    if not table.series:
        emit("// The mean arguments shared by the planet series (low-precision formulae of van Flandern and")
        emit(f"// Pulkkinen, 1979). Written in the build from {source} by")
        emit("// ephemeris/series/gen_series.py; do not edit.")
        emit("")
    else:
        body = "the Moon" if table.name == "Moon" else table.name
        emit(f"// Coefficient tables of the {table.name} series (low-precision formulae of van Flandern and")
        emit(f"// Pulkkinen, 1979). Written in the build from {source} by")
        emit("// ephemeris/series/gen_series.py; do not edit.")
        emit("//")
        emit("// Each term is coefficient x [T] x fn(k . arguments) (see ephemeris/series.h); the multipliers k")
        emit(f"// go with the mean arguments in radians, in the order {', '.join(table.slots)}.")
        emit("// The terms are summed in the order listed.")
        emit("")
    emit("#pragma once")
    emit("")
    emit('#include "ephemeris/series.h"')
    emit("")
    emit("namespace ephemeris {")
    emit("")
    if not table.series:
        order = names
        emit("// Mean arguments shared by the planet series, degrees at T = 0 (1900 January 0.5): constant,")
        emit("// whole revolutions per century, remainder per century, T^2 coefficient.")
    elif all(s in names for s in table.slots):
        # The Moon: its argument table supplies every slot, and more (the reference longitude).
        order = table.slots + [n for n in names if n not in table.slots]
        extra = [n for n in names if n not in table.slots]
        emit("// Mean arguments in degrees at T = 0 (1900 January 0.5): constant, whole revolutions per")
        emit(f"// century, remainder per century, T^2 coefficient. {', '.join(table.slots)} enter the series; C")
        emit(f"// ({body}'s mean longitude) is the reference of the right ascension.")
        if extra != ["C"]:
            raise DataError(f"{table.path}: the arguments beyond the slots must be C alone")
    else:
        # A planet: the shared arguments first, then its own.
        if shared is None:
            raise DataError(f"{table.path}: a planet's table needs --shared")
        shared_names = [a[0] for a in shared.arguments]
        if table.slots[: len(shared_names)] != shared_names:
            raise DataError(f"{table.path}: the first slots must be the shared arguments {' '.join(shared_names)}")
        order = table.slots[len(shared_names):]
        if sorted(order) != sorted(names):
            raise DataError(f"{table.path}: the own arguments must be the slots after the shared ones")
        emit(f"// {body}'s own mean arguments, degrees at T = 0 (1900 January 0.5): constant, whole")
        first = len(shared_names)
        emit(f"// revolutions per century, remainder per century, T^2 coefficient; argument slots {first}.. .")
    emit(f"inline constexpr MeanArgument k{table.name}Arguments[] = {{")
    for name, meaning, constant, whole, rest, t2 in argument_rows(table, order):
        emit(f"    {{{constant}, {whole}, {rest}, {t2}}},  // {name}: {meaning}")
    emit("};")
    emit("")
    for section in SERIES:
        if section not in table.series:
            continue
        emit(f"inline constexpr Term k{table.name}{section}[] = {{")
        for coef, times_t, fn, k, text in table.series[section]:
            ks = ", ".join(str(x) for x in k)
            emit(f"    {{{coef}, {'true' if times_t else 'false'}, Fn::{fn}, {{{ks}}}}},  // {text}")
        emit("};")
        emit("")
    emit("}  // namespace ephemeris")
    text = "\n".join(rows) + "\n"
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out)


def main():
    p = argparse.ArgumentParser(description="Writes a series coefficient table from its data file.")
    p.add_argument("data")
    p.add_argument("output")
    p.add_argument("--shared")
    a = p.parse_args()
    try:
        table = Table(a.data)
        shared = Table(a.shared) if a.shared else None
        write(table, shared, a.output)
    except (DataError, OSError) as e:
        print(f"gen_series: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
