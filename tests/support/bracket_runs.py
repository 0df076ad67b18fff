#!/usr/bin/python3
"""Makes several brackets with the shared bracket tool in one process: the same files as one tool run per
bracket, without a Python start and the numpy/OpenCV imports for each, and with the EXIF of every file
written by one exiftool process instead of one each.

usage: bracket_runs.py TOOL RUNS_FILE
RUNS_FILE holds one run a line: the tool's arguments, separated by tabs. Exits 1 when a run failed.
"""
import runpy, subprocess, sys

tool, runs_file = sys.argv[1], sys.argv[2]
with open(runs_file, encoding='utf-8') as f:
    runs = [line.rstrip('\n').split('\t') for line in f if line.strip()]

# The tool tags each file it wrote with an exiftool run of its own once all its files are written; the
# commands are kept here and run together after every bracket is written.
tagging = []
plain_run = subprocess.run


def collect(command, *args, **kwargs):
    if isinstance(command, list) and command and command[0] == 'exiftool':
        tagging.append([str(word) for word in command[1:]])
        return subprocess.CompletedProcess(command, 0)
    return plain_run(command, *args, **kwargs)


subprocess.run = collect
failed = False
for words in runs:
    sys.argv = [tool] + words
    try:
        runpy.run_path(tool, run_name='__main__')
    except SystemExit as end:
        if end.code not in (None, 0):
            print(end.code, file=sys.stderr)
            failed = True
subprocess.run = plain_run

if tagging:
    # One argument a line; -execute ends each file's command as a separate run would.
    lines = ''.join('\n'.join(words) + '\n-execute\n' for words in tagging)
    plain_run(['exiftool', '-@', '-'], input=lines.encode('utf-8'), stdout=subprocess.DEVNULL, check=False)
sys.exit(1 if failed else 0)
