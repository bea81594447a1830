#!/usr/bin/env bash
# Fails, naming file and line, on any include that runs against the layers written in
# ARCHITECTURE.md, on any two folders that include each other, and on a rule that draws: a rule
# folder's file that includes engine/ui/ or holds a pointer or reference to one of its widgets.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import pathlib, re, sys

# Rank of every folder, bottom to top. A file may include its own folder and lower ranks.
# The rule folders have ranks of their own, in the order of src/RuleFolders.txt. The shell and the
# view folders share one rank and must not include each other both ways; the screens, which
# put the scenes together from the views, sit above them all.
RULES = [line.strip() for line in pathlib.Path("src/RuleFolders.txt").read_text().splitlines()
         if line.strip() and not line.startswith("#")]
ORDER = ["platform", "engine", "foundation"] + RULES
VIEWS = len(ORDER)
SCREENS = VIEWS + 1
APP = SCREENS + 1
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/([^"]+)"')

# The widgets are the classes engine/ui/ declares; a rule that points at one draws through it.
WIDGETS = sorted({match.group(1) for header in pathlib.Path("src/engine/ui").glob("*.h")
                  for match in re.finditer(r'^class\s+(\w+)\s*(?:final\s*)?:', header.read_text(), re.M)})
WIDGET_USE = re.compile(r'\b(' + '|'.join(WIDGETS) + r')\s*[*&]')


def folder_of(parts):
    """The folder a path inside src/ or app/ belongs to: 'core', 'views/phone', 'shell', ..."""
    if parts[0] == "views" and len(parts) > 2:
        return "views/" + parts[1]
    return parts[0]


def rank(folder):
    if folder in ORDER:
        return ORDER.index(folder)
    if folder == "app":
        return APP
    if folder == "screens":
        return SCREENS
    if folder == "shell" or folder.startswith("views/"):
        return VIEWS
    return None


failures = []
edges = {}
roots = [pathlib.Path("src"), pathlib.Path("app")]
for root in roots:
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        parts = path.relative_to("src").parts if root.name == "src" else ("app",) + path.relative_to("app").parts
        own = folder_of(parts)
        own_rank = rank(own)
        if own_rank is None:
            failures.append(f"{path}: folder '{own}' has no place in the layers")
            continue
        is_rule = own in RULES
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if is_rule and not line.lstrip().startswith("//") and (widget := WIDGET_USE.search(line)):
                failures.append(f"{path}:{number}: the rule '{own}' holds a widget ({widget.group(1)}): {line.strip()}")
            match = INCLUDE.match(line)
            if not match:
                continue
            if is_rule and line.split('"')[1].startswith("engine/ui/"):
                failures.append(f"{path}:{number}: the rule '{own}' includes a widget: {line.strip()}")
            top, rest = match.groups()
            target = folder_of((top,) + tuple(rest.split("/")))
            target_rank = rank(target)
            if target_rank is None or target == own:
                continue
            if target_rank > own_rank:
                failures.append(f"{path}:{number}: '{own}' includes '{target}' above it: {line.strip()}")
            edges.setdefault((own, target), f"{path}:{number}")

for (a, b), where in sorted(edges.items()):
    if a < b and (b, a) in edges:
        failures.append(f"{where}: '{a}' and '{b}' include each other (also {edges[(b, a)]})")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
PY
