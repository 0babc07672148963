#!/usr/bin/env python3
"""dampolog-cli's --help is the list of its commands and options; its manual page and its bash
completion must name exactly the same, command by command. Prints every difference and fails on
any. Usage: CliDocsTest.py CLI MANPAGE COMPLETION"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

OPTION = re.compile(r"--[a-z][a-z-]*")
GROUP = re.compile(r"\[\s*(\w+) options\s*\]")

errors = []


def run(*args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout


def usage_lines(text):
    """The "dampolog-cli ..." lines of a help text, without the program name."""
    return [line.strip()[len("dampolog-cli "):] for line in text.splitlines()
            if line.strip().startswith("dampolog-cli ")]


def key_of(line):
    """The command, with its subcommand where it has one: "info", "archive list"."""
    words = line.split()
    if len(words) > 1 and re.fullmatch(r"[a-z]+", words[1]):
        return words[0] + " " + words[1]
    return words[0]


def collect(lines, group_options):
    """Options per command from synopsis lines; "[NAME options]" stands for a group's options."""
    commands = {}
    for line in lines:
        if line.startswith("--"):
            continue
        line = re.sub(r"\(dampolog-cli [^)]*\)", "", line)  # a pointer to another help text
        options = set(OPTION.findall(line)) - {"--help"}
        for group in GROUP.findall(line):
            options |= group_options(group)
        commands.setdefault(key_of(line), set()).update(options)
    return commands


def from_help(cli):
    """Commands and options as --help lists them; a command with a help of its own (radio) is
    read from that, with its "NAME options:" paragraph as the group."""
    groups = {}

    def group_options(name):
        if name not in groups:
            _, text = run(cli, name, "--help")
            found = re.search(rf"^{name} options:(.*?)(?:\n\s*\n|\Z)", text, re.S | re.M)
            listed = set(OPTION.findall(found.group(1))) if found else set()
            if not found:
                errors.append(f"--help: \"[{name} options]\" but no \"{name} options:\" list")
            groups[name] = listed
        return groups[name]

    _, top = run(cli, "--help")
    lines = []
    for line in usage_lines(top):
        if line.startswith("--"):
            continue
        status, own = run(cli, line.split()[0], "--help")
        lines += usage_lines(own) if status == 0 and usage_lines(own) else [line]
    return collect(dict.fromkeys(lines), group_options)


def roff_text(line):
    """A roff line as plain text: font changes, quotes and escapes gone."""
    line = re.sub(r"\\f[BIRP]", "", line).replace("\\-", "-").replace("\\&", "")
    if line.startswith("."):
        line = line.partition(" ")[2]
    return line.replace('"', " ")


def man_sections(path):
    sections, name = {}, ""
    with open(path, encoding="utf-8") as page:
        for line in page.read().splitlines():
            if line.startswith(".SH "):
                name = line[4:].strip().strip('"')
            elif not line.startswith('.\\"'):
                sections.setdefault(name, []).append(line)
    return sections


def tags(lines):
    """The tag lines of a section's .TP paragraphs, as plain text."""
    return [roff_text(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line == ".TP"]


def from_man(path):
    sections = man_sections(path)
    groups = {}
    for name, lines in sections.items():
        if name.endswith(" OPTIONS"):
            groups[name[:-len(" OPTIONS")].lower()] = {o for t in tags(lines) for o in OPTION.findall(t)}
    forms, current = [], []
    for line in sections.get("SYNOPSIS", []) + [".br"]:
        if line == ".br":
            forms.append(" ".join(current).split("dampolog-cli ", 1)[-1].strip())
            current = []
        else:
            current.append(roff_text(line))
    commands = collect(forms, lambda name: groups.get(name, {f"[{name} options] has no section"}))
    described = {" ".join(t.split()) for t in tags(sections.get("COMMANDS", []))}
    explained = {o for t in tags(sections.get("OPTIONS", [])) for o in OPTION.findall(t)}
    # --help belongs to every command, as the common mechanism answers it.
    return commands, described, (explained | set().union(*groups.values())) - {"--help"}


def completions(path, *words):
    """What the completion offers after the words, sourced in a bare bash without the
    bash-completion package; anything it prints on stderr is a fault."""
    with tempfile.TemporaryDirectory() as empty:
        script = (f"source {shlex.quote(path)}; COMP_WORDS=({' '.join(map(shlex.quote, words))}); "
                  f"COMP_CWORD={len(words) - 1}; COMPREPLY=(); _dampolog_cli; "
                  'printf "%s\\n" "${COMPREPLY[@]}"')
        done = subprocess.run(["bash", "--norc", "--noprofile", "-c", script], cwd=empty,
                              capture_output=True, text=True, timeout=60,
                              env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": empty})
    if done.returncode != 0 or done.stderr:
        errors.append(f"completion after {' '.join(words)!r}: {done.stderr.strip()}")
    return set(done.stdout.split())


def compare(what, key, expected, found):
    for option in sorted(expected - found):
        errors.append(f"{what}, {key}: missing {option}")
    for option in sorted(found - expected):
        errors.append(f"{what}, {key}: {option} is not in --help")


def main(cli, man, completion):
    truth = from_help(cli)
    if not truth:
        errors.append("dampolog-cli --help lists no command")
    man_commands, described, explained = from_man(man)
    compare("man page SYNOPSIS", "commands", set(truth), set(man_commands))
    compare("man page COMMANDS", "commands", set(truth), described)
    compare("man page OPTIONS", "all commands", set().union(*truth.values()), explained)
    for key, options in truth.items():
        compare("man page SYNOPSIS", key, options, man_commands.get(key, set()))

    tops = {key.split()[0] for key in truth}
    compare("completion", "commands", tops | {"--help", "--version"},
            completions(completion, "dampolog-cli", ""))
    for top in sorted(tops):
        subs = {key.split()[1] for key in truth if key.startswith(top + " ")}
        if subs:
            compare("completion", top + " subcommands", subs,
                    completions(completion, "dampolog-cli", top, ""))
    for key, options in truth.items():
        compare("completion", key, options, completions(completion, "dampolog-cli", *key.split(), "--"))

    # A port is a serial device: never the console or the virtual terminals.
    serial = re.compile(r"/dev/(ttyS|ttyUSB|ttyACM|rfcomm)[0-9]+|/dev/serial/by-id/.+")
    for words in (("download", "--port"), ("download", "--radio"), ("radio", "info", "--dongle")):
        for cur in ("", "/dev/tty"):
            for offered in sorted(completions(completion, "dampolog-cli", *words, cur)):
                if not serial.fullmatch(offered):
                    errors.append(f"completion, {' '.join(words)} {cur!r}: offers {offered}")
    if not completions(completion, "dampolog-cli", "download", "--port", "/dev/pts/"):
        errors.append("completion, download --port: a pseudo-terminal path is not completed")

    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(*map(os.path.abspath, sys.argv[1:4])))
