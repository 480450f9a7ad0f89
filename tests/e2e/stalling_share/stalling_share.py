#!/usr/bin/python3
# A share whose server stops answering, as a FUSE file system: stalling_share.py MOUNT_POINT
#
# Every folder /NAME holds "menu.ini", a one-item menu. The first opening of a menu file reads
# it; every later one never gets an answer to its reads, the way a read on a server that went
# away waits. "/NAME/opens" tells by its size how often that menu file has been opened, so that
# a test knows when a read is waiting. Nothing can be written.
import errno
import stat
import sys
import threading

from fusepy import FUSE, Operations

MENU = ("[0]\r\nname=Share\r\ncommand=\r\nparametr=\r\npathCheck=\r\nparentIndex=-1\r\n\r\n"
        "[GLOBAL]\r\nCount=1\r\n\r\n").encode("cp1251")


class StallingShare(Operations):
    def __init__(self):
        self.guard = threading.Lock()
        self.opens = {}
        self.answered = set()
        self.handles = 0
        self.never = threading.Event()

    def getattr(self, path, fh=None):
        parts = path.strip("/").split("/") if path != "/" else []
        if len(parts) <= 1:
            return dict(st_mode=stat.S_IFDIR | 0o755, st_nlink=2, st_mtime=0)
        if len(parts) == 2 and parts[1] == "menu.ini":
            return dict(st_mode=stat.S_IFREG | 0o444, st_nlink=1, st_size=len(MENU), st_mtime=0)
        if len(parts) == 2 and parts[1] == "opens":
            with self.guard:
                size = self.opens.get(parts[0], 0)
            return dict(st_mode=stat.S_IFREG | 0o444, st_nlink=1, st_size=size, st_mtime=0)
        raise OSError(errno.ENOENT, "")

    def readdir(self, path, fh):
        return [".", ".."] + (["menu.ini", "opens"] if path != "/" else [])

    def open(self, path, flags):
        with self.guard:
            self.handles += 1
            folder = path.strip("/").split("/")[0]
            if path.endswith("/menu.ini"):
                self.opens[folder] = self.opens.get(folder, 0) + 1
                if self.opens[folder] == 1:
                    self.answered.add(self.handles)
            else:
                self.answered.add(self.handles)
            return self.handles

    def read(self, path, size, offset, fh):
        with self.guard:
            answers = fh in self.answered
        if not answers:
            self.never.wait()
        return MENU[offset:offset + size] if path.endswith("/menu.ini") else b""

    def release(self, path, fh):
        return 0


if __name__ == "__main__":
    # No cached answers: "opens" must tell the count of the moment.
    FUSE(StallingShare(), sys.argv[1], foreground=True, nothreads=False, ro=True, attr_timeout=0, entry_timeout=0)
