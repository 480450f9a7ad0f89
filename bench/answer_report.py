"""Prints how long the launcher window kept a question waiting: answer_report.py OUTPUT...

Each OUTPUT is what one `refresh_bench_win.exe time RUNS` printed: the nodes of its tree and the
longest wait of the probe's null messages at start, at a refresh and at a timer's tick.
"""
import re
import sys

TARGET_MS = 100


def main():
    print("  The longest wait for an answer of a null message sent every 20 ms (target: %d ms):" % TARGET_MS)
    for output in sys.argv[1:]:
        text = open(output, encoding="utf-8").read()
        nodes = re.search(r"^tree: (\d+) nodes in the model", text, re.M).group(1)
        waits = re.findall(r"^longest wait for an answer at (.*): (\d+) ms$", text, re.M)
        verdict = "met" if all(int(ms) <= TARGET_MS for _, ms in waits) else "missed"
        print("    %6s nodes kept: %s: %s" % (nodes, ", ".join("%s %s ms" % wait for wait in waits), verdict))


if __name__ == "__main__":
    main()
