"""Wine's own failure to start a program, told apart from anything the program says."""

# Wine starts every program through start.exe, which says this on standard output and ends with
# status 1 when creating the process failed (seen while the wineserver is busy): the program
# never ran, so it is started again, a bounded number of times.
START_FAILURE = "ShellExecuteEx failed"
ATTEMPTS = 3


def not_started(code, output):
    return code == 1 and START_FAILURE in output


def run_until_started(run_once):
    """run_once() gives (exit code, standard output, ...): its result once Wine started it, or
    the last attempt's."""
    for _ in range(ATTEMPTS - 1):
        result = run_once()
        if not not_started(result[0], result[1]):
            return result
    return run_once()
