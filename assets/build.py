#!/usr/bin/python3
"""usage: build.py RESOURCES_DIR [STEP...]

Builds the game's content. A step is a module with a function `build(out)` that writes its files below the folder
`out`. It runs again only when one of its sources has changed; naming steps runs just those, changed or not.
"""
import fcntl
import hashlib
import importlib
import json
import shutil
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ASSETS = Path(__file__).resolve().parent

SHEET_SOURCES = ["art/paint.py", "art/sheet.py", "art/brushwork.py", "art/tables.py", "data/t_skilleffect.csv"]

# Each step's module, and the files that it is made from.
STEPS = {
    "data.database": ["data/**/*", "layouts/**/*"],

    "layouts.export": ["layouts/**/*", "art/paint.py", "data/sources.py", "data/*.csv"],

    "art.skin": ["art/skin.py", "art/paint.py"],

    "art.ranks": ["art/ranks.py", "art/paint.py"],

    "art.generals": ["art/generals/**/*", "art/paint.py", "data/roster.csv"],

    "art.troops": ["art/troops/**/*", *SHEET_SOURCES, "art/generals/looks.*", "data/t_model_info.csv",
                   "data/roster.csv"],

    "art.effects": ["art/effects/**/*", *SHEET_SOURCES],

    "art.icons": ["art/icons/**/*", "art/paint.py", "art/generals/**/*", "data/*.py", "data/roster.csv",
                  "data/items.csv", "data/*skills.csv", "data/t_activity.csv"],

    "art.scenery": ["art/scenery/**/*", "art/paint.py"],

    "maps.battlefields": ["maps/**/*", "art/scenery/**/*", "art/paint.py", "art/sheet.py"],

    "sound.recordings": ["sound/**/*"],
}


def fingerprint(step):
    digest = hashlib.sha256()
    for path in sorted({path for pattern in STEPS[step] for path in ASSETS.glob(pattern)}):
        if path.is_file() and path.suffix != ".pyc":
            digest.update(str(path.relative_to(ASSETS)).encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def exists(step):
    module = ASSETS / step.replace(".", "/")
    return module.with_suffix(".py").exists() or (module / "__init__.py").exists()


def record_of(step, resources):
    return resources.with_name("content") / f"{step}.json"


def last_run(step, resources):
    record = record_of(step, resources)
    return json.loads(record.read_text()) if record.exists() else {"sources": None, "files": []}


def is_current(step, resources):
    last = last_run(step, resources)
    return last["sources"] == fingerprint(step) and all((resources / name).exists() for name in last["files"])


def run(step, resources):
    """Builds aside, so that a step that fails leaves its earlier files as they were."""
    started, sources = time.monotonic(), fingerprint(step)
    aside = record_of(step, resources).with_suffix(".new")
    shutil.rmtree(aside, ignore_errors=True)
    aside.mkdir()
    importlib.import_module(step).build(aside)

    files = sorted(str(path.relative_to(aside)) for path in aside.rglob("*") if path.is_file())
    for name in set(last_run(step, resources)["files"]) - set(files):
        (resources / name).unlink(missing_ok=True)
    for name in files:
        (resources / name).parent.mkdir(parents=True, exist_ok=True)
        (aside / name).replace(resources / name)
    shutil.rmtree(aside)
    record_of(step, resources).write_text(json.dumps({"sources": sources, "files": files}))
    print(f"{step}: {len(files)} files in {time.monotonic() - started:.1f} s", flush=True)


def main(resources, *named):
    resources = Path(resources).resolve()
    resources.with_name("content").mkdir(parents=True, exist_ok=True)
    with open(resources.with_name("content") / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        due = named or [step for step in STEPS if exists(step) and not is_current(step, resources)]
        with ProcessPoolExecutor() as pool:
            for job in [pool.submit(run, step, resources) for step in due]:
                job.result()


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) > 1 else sys.exit(__doc__)
