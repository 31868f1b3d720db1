"""What the bus tests know of the program they run beside."""


def running(pid):
    """Whether the program is still there. It is the shell's child, not the test's: once ended it
    stays a zombie until reaped."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False
