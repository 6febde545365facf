#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints what assistive technology sees of the lists showing in a running
program: each text field by its role and name ('field NAME'), then the rows
of each list ('row TEXT'). The program is the process whose id is the
argument."""
import sys

import pyatspi

from page_tabs import application


def showing(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from showing(child)


for node in showing(application(int(sys.argv[1]))):
    role = node.getRole()
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name:
        print("field", node.name)
    elif role == pyatspi.ROLE_LIST_ITEM:
        print("row", node.name)
