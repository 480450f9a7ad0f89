"""Prints how our menu reader compares with the others on the same file.

report.py BENCHMARK_JSON CONFIGPARSER_JSON: the first is Google Benchmark's --benchmark_out, the
second what configparser_bench.py printed.
"""
import json
import sys

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def benchmark_seconds(path):
    with open(path) as results:
        entries = json.load(results)["benchmarks"]
    return {e["name"]: e["real_time"] * UNIT_SECONDS[e["time_unit"]] for e in entries if "error_occurred" not in e}


def main():
    seconds = benchmark_seconds(sys.argv[1])
    with open(sys.argv[2]) as results:
        configparser = json.load(results)
    ours = seconds["ReadMenu/10000"]
    others = [
        ("libinih into an unordered_map", seconds["LibinihToMap/10000"]),
        ("Python configparser (median of %d)" % configparser["runs"], configparser["median_seconds"]),
        ("floor: read the file, find line ends", seconds["FileLineEnds/10000"]),
    ]
    print()
    print("Reading the same menu.ini of 10,000 items:")
    print("  %-40s %10.3f ms" % ("ours: IniImage + ReadMenuItems", ours * 1e3))
    for name, value in others:
        print("  %-40s %10.3f ms   ours / it = %.3f" % (name, value * 1e3, ours / value))
    print("  (configparser fastest run: %.3f ms)" % (configparser["min_seconds"] * 1e3))


if __name__ == "__main__":
    main()
