"""Prints how our menu reader and saver compare with the others on the same files, by the medians of
the repetitions.

report.py BENCHMARK_JSON CONFIGPARSER_JSON: the first is Google Benchmark's --benchmark_out, the
second what configparser_bench.py printed for the menu of 10,000 items.
"""
import json
import sys

UNIT_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
SIZES = (1000, 10000, 100000)
TARGET_SIZE = 10000


def benchmark_seconds(path):
    with open(path) as results:
        entries = json.load(results)["benchmarks"]
    return {e["name"]: e["real_time"] * UNIT_SECONDS[e["time_unit"]] for e in entries if "error_occurred" not in e}


def medians(path):
    """The median of each benchmark's repetitions, by the benchmark's name."""
    suffix = "_median"
    return {name[: -len(suffix)]: value for name, value in benchmark_seconds(path).items() if name.endswith(suffix)}


def verdict(met):
    return "met" if met else "missed"


def print_sizes(seconds):
    print()
    print("Reading the menu from its file into the tree, and saving the tree into the file's text:")
    header = "%-8s %11s %11s %11s %11s %11s %11s %11s"
    print(header % ("items", "ReadMenu", "floor", "read/floor", "read/inih", "SaveMenu", "save/floor", "HandEdited"))
    for n in SIZES:
        read, floor, inih = seconds["ReadMenu/%d" % n], seconds["FileLineEnds/%d" % n], seconds["LibinihToMap/%d" % n]
        save, hand = seconds["SaveMenu/%d" % n], seconds["ReadMenuHandEdited/%d" % n]
        print("%-8d %8.3f ms %8.3f ms %11.2f %11.3f %8.3f ms %11.2f %8.3f ms"
              % (n, read * 1e3, floor * 1e3, read / floor, read / inih, save * 1e3, save / floor, hand * 1e3))
    print("  floor: read the file and find its line ends; inih: libinih filling an unordered_map;")
    print("  HandEdited: every item under the first of two roots (ReadMenuHandEdited/N)")


def print_targets(seconds):
    n = TARGET_SIZE
    floor = seconds["FileLineEnds/%d" % n]
    read, save = seconds["ReadMenu/%d" % n], seconds["SaveMenu/%d" % n]
    print()
    print("Targets (%d items, same run):" % n)
    print("  read within 4 x the floor: %.2f x, %s" % (read / floor, verdict(read <= 4 * floor)))
    print("  save within 2 x the floor: %.2f x, %s" % (save / floor, verdict(save <= 2 * floor)))
    for name in ("ReadMenu", "SaveMenu", "ReadMenuHandEdited"):
        small, middle, large = (seconds["%s/%d" % (name, size)] for size in SIZES)
        growth = max(middle / small, large / middle)
        print("  %s linear (x10 items within x12 time): x%.1f from 1k to 10k, x%.1f from 10k to 100k, %s"
              % (name, middle / small, large / middle, verdict(growth <= 12)))
    for order in ("ReadMenuHandEdited", "ReadMenuHandEditedAlternating"):
        worst = max(seconds["%s/%d" % (order, size)] / seconds["ReadMenu/%d" % size] for size in SIZES)
        print("  %s within 1.5 x ReadMenu/N: at most %.2f x, %s" % (order, worst, verdict(worst <= 1.5)))


def print_others(seconds, configparser):
    n = TARGET_SIZE
    ours = seconds["ReadMenu/%d" % n]
    others = [
        ("libinih into an unordered_map", seconds["LibinihToMap/%d" % n]),
        ("Python configparser (median of %d)" % configparser["runs"], configparser["median_seconds"]),
        ("floor: read the file, find line ends", seconds["FileLineEnds/%d" % n]),
    ]
    print()
    print("Reading the same menu.ini of 10,000 items:")
    print("  %-40s %10.3f ms" % ("ours: file, IniImage, ReadMenuItems", ours * 1e3))
    for name, value in others:
        print("  %-40s %10.3f ms   ours / it = %.3f" % (name, value * 1e3, ours / value))
    print("  (configparser fastest run: %.3f ms)" % (configparser["min_seconds"] * 1e3))


def main():
    seconds = medians(sys.argv[1])
    with open(sys.argv[2]) as results:
        configparser = json.load(results)
    print_sizes(seconds)
    print_targets(seconds)
    print_others(seconds, configparser)


if __name__ == "__main__":
    main()
