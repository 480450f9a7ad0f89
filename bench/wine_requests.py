"""Counts the wineserver requests of one refresh: wine_requests.py SERVER_TRACE ITEMS

SERVER_TRACE is what a wineserver started with -d1 wrote: a line "TID: name( ... )" for every
request it was sent. refresh_bench_win.exe opens a named event just before the refresh and one
just after the repaint that follows it; the requests between them that came from the threads of
that program are its cost: the thread that opened the events, which runs the window, and every
thread that it started, before the refresh or during it, such as the worker that waits for the
file calls. Those of other programs (the desktop, the services) are left out, so the figure does
not depend on what else the machine does.
"""
import collections
import re
import sys

BEGIN = "kv-refresh-bench-begin"
END = "kv-refresh-bench-end"
REQUEST = re.compile(r"^([0-9a-f]{4,8}): ([a-z_0-9]+)\( ")
NEW_THREAD = re.compile(r"^([0-9a-f]{4,8}): new_thread\(\) = 0 \{ tid=([0-9a-f]+)")


def started_threads(lines):
    """Each thread that a thread started, by the starting thread."""
    started = collections.defaultdict(set)
    for line in lines:
        match = NEW_THREAD.match(line)
        if match:
            started[match.group(1)].add(match.group(2).zfill(len(match.group(1))))
    return started


def marker_thread(lines):
    for line in lines:
        request = REQUEST.match(line)
        if request and BEGIN in line:
            return request.group(1)
    raise SystemExit("wine_requests.py: the trace holds no refresh marker")


def program_threads(window, started):
    threads, waiting = set(), [window]
    while waiting:
        thread = waiting.pop()
        if thread not in threads:
            threads.add(thread)
            waiting.extend(started.get(thread, ()))
    return threads


def count_requests(lines, threads, window):
    """The requests between the markers, of the window's thread and of the others."""
    counting = False
    counts, others = collections.Counter(), collections.Counter()
    for line in lines:
        if not counting:
            counting = BEGIN in line and REQUEST.match(line) is not None
            continue
        if END in line:
            return counts, others
        request = REQUEST.match(line)
        if request and request.group(1) in threads:
            counts[request.group(2)] += 1
            if request.group(1) != window:
                others[request.group(1)] += 1
    raise SystemExit("wine_requests.py: the trace holds no complete refresh between its markers")


def main():
    trace, items = sys.argv[1], sys.argv[2]

    def lines():
        return open(trace, encoding="utf-8", errors="replace")

    with lines() as read:
        started = started_threads(read)
    with lines() as read:
        window = marker_thread(read)
    threads = program_threads(window, started)
    with lines() as read:
        counts, others = count_requests(read, threads, window)
    total = sum(counts.values())
    elsewhere = sum(others.values())
    print("WineRequests/%s %d (every thread of the program: %d of the window's thread, %d of %d others)"
          % (items, total, total - elsewhere, elsewhere, len(others)))
    top = ", ".join("%s %d" % (name, count) for name, count in counts.most_common(5))
    print("  the most frequent: %s" % top)


if __name__ == "__main__":
    main()
