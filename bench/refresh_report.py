"""Prints the headless refresh figures: refresh_report.py BENCHMARK_JSON

The file is Google Benchmark's --benchmark_out of kv_refresh_bench, run with repetitions; the
figures are the medians of the repetitions.
"""
import sys

from report import benchmark_seconds

TARGET_MS_AT_1000 = 20.0


def main():
    seconds = benchmark_seconds(sys.argv[1])
    small = seconds["Refresh/1000_median"] * 1e3
    large = seconds["Refresh/10000_median"] * 1e3
    print()
    print("Headless refresh (Load2, pruning on, icon files read), median of the repetitions:")
    print("  %-34s %9.2f ms  %6.2f us per item" % ("1,000 items, 100 icon files", small, small))
    print("  %-34s %9.2f ms  %6.2f us per item" % ("10,000 items, 1,000 icon files", large, large / 10))
    print("  10,000 / 1,000 items: %.1f times the time" % (large / small))
    verdict = "met" if small < TARGET_MS_AT_1000 else "missed"
    print("  target: 1,000 items under %.0f ms headless: %s" % (TARGET_MS_AT_1000, verdict))


if __name__ == "__main__":
    main()
