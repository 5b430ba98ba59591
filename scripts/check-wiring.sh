#!/usr/bin/env bash
# Takes out each hook of a control to its handler in turn (a connectHandler, connectKeyDown,
# connectDoubleClick, connectClick or refuseCharacters call, a timer's tick, the pop-up menus) and checks
# that the wiring test then fails. Works on a copy of the sources; the worktree is not touched.
#   scripts/check-wiring.sh [work folder] [share]
# share "i/n" takes only every n-th hook from the i-th on, so that n runs in separate work folders
# share the list.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d)}
share=${2:-1/1}
mkdir -p "$work"
rm -rf "$work/src"
mkdir -p "$work/src"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/src" -xf -
cmake -S "$work/src" -B "$work/build" -G Ninja >/dev/null
cmake --build "$work/build" --target tst_wiring >/dev/null

python3 - "$work" "$share" <<'PYTHON'
import os, re, subprocess, sys

work = sys.argv[1]
share_index, share_count = (int(part) for part in sys.argv[2].split("/"))
src = os.path.join(work, "src")
build = os.path.join(work, "build")
folders = ["app", "catalogue", "orders", "mail", "updates"]
hook = re.compile(r"^\s*(connectHandler|connectKeyDown|connectDoubleClick|connectClick|refuseCharacters)\(|"
                  r"customContextMenuRequested|&QAction::enabledChanged")
timer_tick = "connectHandler(timer, &QTimer::timeout, this, tick);"

def statement_end(lines, start):
    depth = 0
    for end in range(start, len(lines)):
        depth += lines[end].count("(") - lines[end].count(")")
        if depth <= 0 and lines[end].rstrip().endswith(";"):
            return end
    raise SystemExit("no end of statement after line %d" % (start + 1))

mutations = []  # (file, description, new text)
for folder in folders:
    for root, _, names in os.walk(os.path.join(src, folder)):
        for name in sorted(names):
            if not name.endswith(".cpp"):
                continue
            path = os.path.join(root, name)
            text = open(path, encoding="utf-8").read()
            lines = text.split("\n")
            for i, line in enumerate(lines):
                if timer_tick in line:
                    for n in range(1, 5):
                        changed = lines[:i] + [line.replace(timer_tick,
                                   "if (tick != &TForm1::Timer%dTimer) %s" % (n, timer_tick))] + lines[i + 1:]
                        mutations.append((path, "%s: Timer%d tick" % (os.path.relpath(path, src), n), "\n".join(changed)))
                elif hook.search(line):
                    end = statement_end(lines, i)
                    changed = lines[:i] + ["// " + l for l in lines[i:end + 1]] + lines[end + 1:]
                    mutations.append((path, "%s:%d: %s" % (os.path.relpath(path, src), i + 1, line.strip()),
                                      "\n".join(changed)))

mutations = mutations[share_index - 1::share_count]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8",
           QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox")
test = os.path.join(build, "tests", "e2e", "tst_wiring")
survivors = []
for path, description, changed in mutations:
    original = open(path, encoding="utf-8").read()
    open(path, "w", encoding="utf-8").write(changed)
    try:
        built = subprocess.run(["cmake", "--build", build, "--target", "tst_wiring"],
                               capture_output=True).returncode == 0
        if not built:
            verdict = "BUILD FAILED"
            survivors.append(description)
        else:
            run = subprocess.run([test], capture_output=True, text=True, env=env, timeout=600)
            failed = [l for l in run.stdout.splitlines() if l.startswith("FAIL!")]
            if run.returncode != 0:
                verdict = "caught: " + (failed[0][len("FAIL!  : TestWiring::"):] if failed else "exit %d" % run.returncode)
            else:
                verdict = "NOT CAUGHT"
                survivors.append(description)
    finally:
        open(path, "w", encoding="utf-8").write(original)
    print("%-100s %s" % (description, verdict), flush=True)

subprocess.run(["cmake", "--build", build, "--target", "tst_wiring"], capture_output=True)
print("\n%d hooks taken out one at a time, %d not caught" % (len(mutations), len(survivors)))
for description in survivors:
    print("  not caught:", description)
sys.exit(1 if survivors else 0)
PYTHON
