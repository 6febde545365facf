#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints the text of the widget that has the keyboard focus in a running
program, as assistive technology sees it: what was typed and committed, not
an input method's composition still under way. The program is the process
whose id is the argument; nothing is printed while no text widget has the
focus."""
import sys

import pyatspi

from page_tabs import application


def focused(node):
    state = node.getState()
    if state.contains(pyatspi.STATE_FOCUSED):
        return node
    if node.getRole() != pyatspi.ROLE_APPLICATION and not state.contains(pyatspi.STATE_SHOWING):
        return None
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found = focused(child)
            if found is not None:
                return found
    return None


node = focused(application(int(sys.argv[1])))
if node is not None:
    try:
        text = node.queryText()
    except NotImplementedError:
        sys.exit(0)
    sys.stdout.write(text.getText(0, -1))
