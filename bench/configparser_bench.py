"""Times Python's configparser reading a menu file: configparser_bench.py MENU_FILE [RUNS]

Prints one JSON object with the times in seconds, for tools/run-bench to compare with ours.
"""
import configparser
import json
import statistics
import sys
import time


def read_menu(path):
    # No interpolation: the commands hold %NAME% references, which it would take for its own.
    parser = configparser.ConfigParser(interpolation=None)
    with open(path, encoding="cp1251") as menu:
        parser.read_file(menu)
    return parser


def main():
    path = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        parser = read_menu(path)
        times.append(time.perf_counter() - start)
    json.dump({
        "name": "configparser/10000",
        "runs": runs,
        "sections": len(parser.sections()),
        "min_seconds": min(times),
        "median_seconds": statistics.median(times),
    }, sys.stdout)
    print()


if __name__ == "__main__":
    main()
