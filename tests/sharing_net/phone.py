#!/usr/bin/python3
"""Plays a household member's phone against a CalDAV task list, through python3-caldav.

    phone.py LIST_URL add UID SUMMARY     a new task
    phone.py LIST_URL complete UID        the task done
    phone.py LIST_URL delete UID          the task gone
    phone.py LIST_URL list                one line a task: UID, STATUS, SUMMARY, tab-separated

The user name and password come from PHONE_USER and PHONE_PASSWORD, never from the command line.
"""
import os
import sys

import caldav


def main(argv):
    url, command, args = argv[1], argv[2], argv[3:]
    client = caldav.DAVClient(url, username=os.environ["PHONE_USER"],
                              password=os.environ["PHONE_PASSWORD"])
    todos = caldav.Calendar(client=client, url=url)
    if command == "add":
        uid, summary = args
        todos.save_todo("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                        "BEGIN:VTODO\r\nUID:%s\r\nDTSTAMP:20240101T120000Z\r\n"
                        "SUMMARY:%s\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"
                        % (uid, summary))
    elif command == "complete":
        todos.todo_by_uid(args[0]).complete()
    elif command == "delete":
        todos.todo_by_uid(args[0]).delete()
    elif command == "list":
        for todo in todos.todos(include_completed=True):
            t = todo.icalendar_instance.walk("VTODO")[0]
            print("%s\t%s\t%s" % (t.get("UID"), t.get("STATUS", ""), t.get("SUMMARY", "")))
    else:
        sys.exit("unknown command: " + command)


if __name__ == "__main__":
    main(sys.argv)
