#!/usr/bin/env python3
"""Whole-process benchmark of one edit (the potato harvest) with quillet, sed -i and xmlstarlet,
plus the ratios of the Google Benchmark run; writes the measured part of docs/performance.md.

Called by scripts/bench, which builds everything first."""

import argparse
import json
import os
import platform
import re
import shlex
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

PLANTS = Path("Mods/Core/Defs/ThingDefs_Plants/Plants_Cultivated_Farm.xml")
ANCHOR = b"<defName>PlantPotato</defName>"
OPEN_TAG = b"<harvestedThingDef>"
CLOSE_TAG = b"</harvestedThingDef>"
NEW_VALUE = b"Steel"
SYNTHETIC_BYTES = 64 * 1024 * 1024
RUNS = 10
ROUNDS = 2
BEGIN = "<!-- measured:begin (scripts/bench writes this part) -->"
END = "<!-- measured:end -->"


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, text=True, capture_output=True, **kw)


def expected_splice(data):
    """The exact result: first anchor, first opening tag at or after it, first closing tag after
    the value's first byte; only the value's bytes change."""
    a = data.find(ANCHOR)
    o = data.find(OPEN_TAG, a)
    start = o + len(OPEN_TAG)
    c = data.find(CLOSE_TAG, start)
    assert a >= 0 and o >= 0 and c >= 0, "target not in the file"
    return data[:start] + NEW_VALUE + data[c:], start


def value_of(data):
    a = data.find(ANCHOR)
    o = data.find(OPEN_TAG, a) if a >= 0 else -1
    if o < 0:
        return None
    start = o + len(OPEN_TAG)
    c = data.find(CLOSE_TAG, start)
    return data[start:c] if c >= 0 else None


def fidelity(expected, expected_path, result, result_path):
    """How far a result is from the exact splice: 0 when identical; byte by byte when the lengths
    agree; otherwise the lines that GNU diff marks as removed or added, and their bytes."""
    if expected == result:
        return "0 (identical)"
    if len(expected) == len(result):
        total, step = 0, 1 << 16
        for i in range(0, len(expected), step):
            a, b = expected[i : i + step], result[i : i + step]
            if a != b:
                total += sum(x != y for x, y in zip(a, b))
        return f"{total:,} bytes"
    out = subprocess.run(["diff", "-a", str(expected_path), str(result_path)],
                         capture_output=True).stdout
    lines = [l for l in out.split(b"\n") if l.startswith((b"< ", b"> "))]
    volume = sum(len(l) - 1 for l in lines)  # the line without diff's prefix, with its line end
    return (f"{volume:,} bytes in {len(lines):,} removed or added lines "
            f"(length {len(result) - len(expected):+,})")


def make_synthetic(sample_plants, target, size):
    """Copies of the sample's definitions under other names, then the sample itself, so that
    the potato definition stands near the end of a file of about `size` bytes."""
    text = sample_plants.read_bytes()
    head, rest = text.split(b"<Defs>\n", 1)
    body, tail = rest.rsplit(b"</Defs>", 1)
    with target.open("wb") as out:
        out.write(head + b"<Defs>\n")
        written, n = len(head) + 7, 0
        while written + len(body) * 2 < size:
            n += 1
            copy = re.sub(rb"<defName>([^<]*)</defName>",
                          lambda m: b"<defName>" + m.group(1) + b"_" + str(n).encode() + b"</defName>",
                          body)
            copy = copy.replace(b'Name="CultivatedPlantBase"', b'Name="CultivatedPlantBase_%d"' % n)
            out.write(copy)
            written += len(copy)
        out.write(body + b"</Defs>" + tail)


COPY = "crash-safe copy (read, write, fsync, rename, folder fsync)"


def tool_commands(quillet, safe_copy, folder, baseline=None):
    f = shlex.quote(str(folder / PLANTS))
    d = shlex.quote(str((folder / PLANTS).parent))
    sed = ("LC_ALL=C sed -i -e '/<defName>PlantPotato<\\/defName>/,/<\\/harvestedThingDef>/"
           "s|<harvestedThingDef>RawPotatoes</harvestedThingDef>|"
           "<harvestedThingDef>Steel</harvestedThingDef>|' " + f)
    xml = ("xmlstarlet ed -L -u \"/Defs/ThingDef[defName='PlantPotato']/plant/harvestedThingDef\""
           " -v Steel " + f)
    q = f"{shlex.quote(str(quillet))} -C {shlex.quote(str(folder))} toggle potato"
    tools = [
        ("quillet", q, "yes: fsync of the file and its folder"),
        (COPY, f"{shlex.quote(str(safe_copy))} {f}", "yes: fsync of the file and its folder"),
        ("quillet, fsync made a no-op (eatmydata)", f"eatmydata {q}", "no"),
        ("sed -i", sed, "no"),
        ("sed -i, then sync", f"{sed} && sync {f} {d}", "yes: sync FILE FOLDER afterwards"),
        ("xmlstarlet ed -L", xml, "no"),
    ]
    if baseline:
        # Another build of quillet, timed in the same rounds: a change's effect, not the machine's.
        path, name = baseline
        b = f"{shlex.quote(str(path))} -C {shlex.quote(str(folder))} toggle potato"
        tools.insert(2, (f"quillet at {name}", b, "yes: fsync of the file and its folder"))
    return tools


def peak_rss_kib(command, prepare):
    worst = 0
    for _ in range(3):
        subprocess.run(prepare, shell=True, check=True)
        r = subprocess.run(["/usr/bin/time", "-v", "sh", "-c", command], capture_output=True,
                           text=True)
        m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
        worst = max(worst, int(m.group(1)))
    return worst


def whole_process(quillet, safe_copy, sample, work, baseline=None):
    cases = []
    sample_root = work / "sample-orig"
    shutil.rmtree(sample_root, ignore_errors=True)
    shutil.copytree(sample, sample_root)
    cases.append(("samples/game plants file", sample_root))

    big_root = work / "big-orig"
    shutil.rmtree(big_root, ignore_errors=True)
    (big_root / PLANTS).parent.mkdir(parents=True)
    make_synthetic(sample_root / PLANTS, big_root / PLANTS, SYNTHETIC_BYTES)
    cases.append(("64 MiB synthetic plants file", big_root))

    results = []
    for label, orig_root in cases:
        orig = orig_root / PLANTS
        data = orig.read_bytes()
        expected, _ = expected_splice(data)
        expected_path = work / "expected.xml"
        expected_path.write_bytes(expected)
        run_root = work / "run"
        shutil.rmtree(run_root, ignore_errors=True)
        shutil.copytree(orig_root, run_root)
        target = run_root / PLANTS
        # sync: no write-back of the copy may run into the timed edit.
        prepare = (f"cp {shlex.quote(str(orig))} {shlex.quote(str(target))} && "
                   f"rm -f {shlex.quote(str(target))}2 && sync")
        tools = tool_commands(quillet, safe_copy, run_root, baseline)
        times = {name: [] for name, _, _ in tools}
        # Rounds take turns between the tools, so a change in the machine's load falls on all.
        for _ in range(ROUNDS):
            for name, command, _ in tools:
                out_json = work / "hyperfine.json"
                run(["hyperfine", "--style", "none", "--runs", str(RUNS // ROUNDS), "--warmup", "1",
                     "--prepare", prepare, "--export-json", str(out_json), command])
                times[name] += json.loads(out_json.read_text())["results"][0]["times"]
        rows = []
        for name, command, flushes in tools:
            timing = {"median": statistics.median(times[name]), "min": min(times[name]),
                      "max": max(times[name]), "times": times[name]}
            subprocess.run(prepare, shell=True, check=True)
            subprocess.run(command, shell=True, check=True, capture_output=True)
            result = target.read_bytes()
            # The copy changes no value: it is the floor of a crash-safe rewrite, not an edit.
            diff = ("— (the file copied unchanged)" if name == COPY
                    else fidelity(expected, expected_path, result, target))
            rows.append({
                "tool": name, "command": command, "flushes": flushes,
                "median": timing["median"], "min": timing["min"], "max": timing["max"],
                "runs": len(timing["times"]),
                "rss_kib": peak_rss_kib(command, prepare),
                "fidelity": diff,
                "value_ok": None if name == COPY else value_of(result) == NEW_VALUE,
            })
        results.append({"label": label, "size": len(data), "rows": rows, "prepare": prepare})
    return results


def micro_table(micro_json):
    data = json.loads(Path(micro_json).read_text())
    medians, reps = {}, 0
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            reps = b.get("repetitions", reps)
            name, size = b["run_name"].split("/")[:2]
            medians[(name, int(size))] = b["bytes_per_second"]
    return medians, reps


def fmt_size(n):
    for unit, div in (("GiB", 1 << 30), ("MiB", 1 << 20), ("KiB", 1 << 10)):
        if n >= div:
            return f"{n / div:.3g} {unit}"
    return f"{n} B"


def fmt_time(s):
    return f"{s * 1000:.1f} ms" if s < 10 else f"{s:.2f} s"


def verdict(ok):
    return "met" if ok else "**missed**"


def write_doc(doc, medians, reps, results, machine, commands):
    lines = [BEGIN, "", "### Machine and tools", ""]
    lines += [f"- {m}" for m in machine]
    lines += ["", f"### Search and splice (Google Benchmark, median of {reps} repetitions in random order, "
              "CPU time)", ""]
    lines += ["| size | LocateValue | memmem | ratio | SpliceValue | memcpy | ratio |",
              "|---|---|---|---|---|---|---|"]
    goals = []
    for size in sorted({s for n, s in medians if n == "BM_LocateValue"}):
        lv, mm = medians[("BM_LocateValue", size)], medians[("BM_Memmem", size)]
        sv, mc = medians[("BM_SpliceValue", size)], medians[("BM_Memcpy", size)]
        lines.append(f"| {fmt_size(size)} | {lv / 1e9:.2f} GB/s | {mm / 1e9:.2f} GB/s | "
                     f"{lv / mm:.2f} | {sv / 1e9:.2f} GB/s | {mc / 1e9:.2f} GB/s | {sv / mc:.2f} |")
        if size >= 8 << 20:
            goals.append((f"locate ≥ 0.5 × memmem at {fmt_size(size)}: {lv / mm:.2f}",
                          lv / mm >= 0.5))
        goals.append((f"splice ≥ 0.8 × memcpy at {fmt_size(size)}: {sv / mc:.2f}", sv / mc >= 0.8))
    lines.append("")
    fresh = [(s, v) for (n, s), v in medians.items() if n == "BM_FreshBuffer"]
    for size, rate in fresh:
        lines += [f"Allocating and filling {fmt_size(size)} of fresh memory (the new-content "
                  f"buffer's first touch, wall time): {size / rate * 1000:.0f} ms, against "
                  f"{size / medians[('BM_Memcpy', 256 << 20)] * 1000:.0f} ms to copy the same "
                  "amount into memory already touched.", ""]
    for r in results:
        lines += [f"### One edit (potato harvest to Steel): {r['label']}, {r['size']:,} bytes", ""]
        lines += [f"{RUNS} runs per tool in {ROUNDS} rounds.", ""]
        lines += ["| tool | flushes to disk | median | min – max | peak RSS | bytes differing "
                  "from the exact splice | value written |",
                  "|---|---|---|---|---|---|---|"]
        for row in r["rows"]:
            diff = row["fidelity"]
            lines.append(
                f"| {row['tool']} | {row['flushes']} | {fmt_time(row['median'])} | "
                f"{fmt_time(row['min'])} – {fmt_time(row['max'])} | "
                f"{row['rss_kib'] / 1024:.1f} MiB | {diff} | "
                f"{'—' if row['value_ok'] is None else 'yes' if row['value_ok'] else 'no'} |")
        lines.append("")
    big = results[-1]
    by = {row["tool"]: row for row in big["rows"]}
    q, s, x = by["quillet"], by["sed -i"], by["xmlstarlet ed -L"]
    size_kib = big["size"] / 1024
    goals += [
        (f"64 MiB: quillet faster than sed -i: {fmt_time(q['median'])} against "
         f"{fmt_time(s['median'])}", q["median"] < s["median"]),
        (f"64 MiB: quillet faster than sed -i followed by sync: {fmt_time(q['median'])} against "
         f"{fmt_time(by['sed -i, then sync']['median'])} (same durability; no stated goal)",
         q["median"] < by["sed -i, then sync"]["median"]),
        (f"64 MiB: quillet ≥ 10 × faster than xmlstarlet: {x['median'] / q['median']:.1f} ×",
         x["median"] / q["median"] >= 10),
        (f"64 MiB: quillet within 1.5 × the crash-safe copy: "
         f"{q['median'] / by[COPY]['median']:.2f} ×", q["median"] <= 1.5 * by[COPY]["median"]),
        ("fidelity: quillet's result identical to the exact splice on every file", all(
            row["fidelity"].startswith("0 ") for r in results for row in r["rows"]
            if row["tool"] == "quillet")),
    ]
    for name, row in by.items():
        if name.startswith("quillet at "):
            goals.append((f"64 MiB: quillet against the crash-safe copy, this build and {name[8:]} "
                          f"side by side: {q['median'] / by[COPY]['median']:.2f} × against "
                          f"{row['median'] / by[COPY]['median']:.2f} ×",
                          q["median"] <= row["median"]))
    goals += [
        (f"64 MiB: quillet peak memory ≤ about 2 × the file: {q['rss_kib'] / size_kib:.2f} ×",
         q["rss_kib"] <= 2.1 * size_kib),
    ]
    lines += ["### Goals", ""]
    lines += [f"- {text}: {verdict(ok)}" for text, ok in goals]
    lines += ["", "### Commands", "", "```sh"]
    lines += commands
    for r in results[-1:]:
        here = str(Path.cwd()) + "/"
        lines.append(f"# before every run (hyperfine --prepare): {r['prepare']}".replace(here, ""))
        for row in r["rows"]:
            lines.append(row["command"].replace(here, ""))
    lines += ["```", "", END]

    text = doc.read_text() if doc.exists() else "# Performance\n\n" + BEGIN + "\n" + END + "\n"
    if BEGIN not in text:
        text += "\n" + BEGIN + "\n" + END + "\n"
    before, rest = text.split(BEGIN, 1)
    _, after = rest.split(END, 1)
    doc.write_text(before + "\n".join(lines) + after)


def machine_info(work):
    cpu = "unknown"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    fs = run(["df", "-T", str(work)]).stdout.splitlines()[-1].split()[1]
    return [
        f"{cpu}, {os.cpu_count()} cores (shared with other work while measuring), "
        f"{platform.system()} {platform.release()}",
        f"work folder on {fs}; glibc {platform.libc_ver()[1]}",
        run(["hyperfine", "--version"]).stdout.strip() + ", " +
        run(["sed", "--version"]).stdout.splitlines()[0] + ", xmlstarlet " +
        run(["xmlstarlet", "--version"]).stdout.splitlines()[0] + " (libxml2 " +
        run(["xmlstarlet", "--version"]).stdout.splitlines()[1].split()[-1] + ")",
    ]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--quillet", required=True, type=Path)
    p.add_argument("--safe-copy", required=True, type=Path)
    p.add_argument("--sample", required=True, type=Path)
    p.add_argument("--work", required=True, type=Path)
    p.add_argument("--micro", required=True, type=Path)
    p.add_argument("--doc", required=True, type=Path)
    p.add_argument("--micro-command", required=True)
    p.add_argument("--baseline-quillet", type=Path,
                   help="another build of quillet to time side by side with this one")
    p.add_argument("--baseline-name", default="baseline")
    a = p.parse_args()
    medians, reps = micro_table(a.micro)
    baseline = (a.baseline_quillet.resolve(), a.baseline_name) if a.baseline_quillet else None
    results = whole_process(a.quillet.resolve(), a.safe_copy.resolve(), a.sample.resolve(),
                            a.work.resolve(), baseline)
    write_doc(a.doc, medians, reps, results, machine_info(a.work),
              ["scripts/bench", a.micro_command])
    print(f"wrote {a.doc}")


if __name__ == "__main__":
    sys.exit(main())
