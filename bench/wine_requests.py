"""Counts the wineserver requests of one refresh: wine_requests.py SERVER_TRACE ITEMS

SERVER_TRACE is what a wineserver started with -d1 wrote: a line "TID: name( ... )" for every
request it was sent. refresh_bench_win.exe opens a named event just before the refresh and one
just after the repaint that follows it; the requests between them that came from the threads of
that program are its cost. Those of other programs (the desktop, the services) are left out,
so the figure does not depend on what else the machine does.
"""
import collections
import re
import sys

BEGIN = "kv-refresh-bench-begin"
END = "kv-refresh-bench-end"
REQUEST = re.compile(r"^([0-9a-f]{4,8}): ([a-z_0-9]+)\( ")
NEW_THREAD = re.compile(r"^([0-9a-f]{4,8}): new_thread\(\) = 0 \{ tid=([0-9a-f]+)")


def count_requests(lines):
    marker_thread = None
    program_threads = set()
    counts = collections.Counter()
    for line in lines:
        if marker_thread is None:
            if BEGIN in line and REQUEST.match(line):
                marker_thread = REQUEST.match(line).group(1)
                program_threads.add(marker_thread)
            continue
        if END in line:
            return counts
        # A thread that the program starts during the refresh works for it.
        started = NEW_THREAD.match(line)
        if started and started.group(1) in program_threads:
            program_threads.add(started.group(2).zfill(len(started.group(1))))
            continue
        request = REQUEST.match(line)
        if request and request.group(1) in program_threads:
            counts[request.group(2)] += 1
    raise SystemExit("wine_requests.py: the trace holds no complete refresh between its markers")


def main():
    trace, items = sys.argv[1], sys.argv[2]
    with open(trace, encoding="utf-8", errors="replace") as lines:
        counts = count_requests(lines)
    total = sum(counts.values())
    print("WineRequests/%s %d" % (items, total))
    top = ", ".join("%s %d" % (name, count) for name, count in counts.most_common(5))
    print("  the most frequent: %s" % top)


if __name__ == "__main__":
    main()
