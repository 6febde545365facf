#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints the page tabs of a running program as assistive technology sees
them, one per line: x y width height name. The program is the process whose
id is the argument. Only what is showing is printed; a child of a tab list
that is not a page tab (a scroll arrow, say) is printed as 'other'."""
import sys
import time

import pyatspi


def application(pid):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit("the program is not known to assistive technology")


def tab_lists(node):
    if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
        yield node
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from tab_lists(child)


if __name__ == "__main__":
    for tab_list in tab_lists(application(int(sys.argv[1]))):
        for i in range(tab_list.childCount):
            tab = tab_list.getChildAtIndex(i)
            if tab is None or not tab.getState().contains(pyatspi.STATE_SHOWING):
                continue
            x, y, width, height = tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            name = tab.name if tab.getRole() == pyatspi.ROLE_PAGE_TAB else "other"
            print(x, y, width, height, name)
