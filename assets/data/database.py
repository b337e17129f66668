"""Builds KestalData.db. README.md describes the tables."""
import sqlite3
from contextlib import closing

from . import campaign, growth, items, rewards, sources, tutorial, units

AUTO_CAST_ROWS = range(63, 93)


def auto_cast_constants():
    """Windows of battle seconds, five seconds apart, in each of which either side may cast once."""
    return [{"f_id": row, "f_string_value": f"{4 + 5 * n},{7 + 5 * n}", "f_desc": "seconds of an automatic cast"}
            for n, row in enumerate(AUTO_CAST_ROWS)]


def all_tables():
    tables = {path.stem: sources.read(path.stem) for path in sorted(sources.FOLDER.glob("t_*.csv"))}
    tables["t_constant"] = tables["t_constant"] + auto_cast_constants()
    for module in (items, units, growth, campaign, rewards, tutorial):
        tables |= module.tables()
    return tables


def write_table(database, table, rows):
    """The first column is the key. A cell that a row lacks is 0, or empty in a column that holds any text."""
    names = list(dict.fromkeys(name for row in rows for name in row))
    blanks = {name: "" if any(isinstance(row.get(name), str) for row in rows) else 0 for name in names}
    declared = [f"{name} {'TEXT' if blank == '' else 'INTEGER'} NOT NULL" for name, blank in blanks.items()]
    database.execute(f"CREATE TABLE {table}({', '.join(declared)}, PRIMARY KEY({names[0]}))")
    database.executemany(
        f"INSERT INTO {table} VALUES({', '.join('?' * len(names))})",
        ([blank if row.get(name) is None else row[name] for name, blank in blanks.items()] for row in rows))


def build(out):
    with closing(sqlite3.connect(out / "KestalData.db")) as database, database:
        for table, rows in all_tables().items():
            write_table(database, table, rows)
        database.execute("CREATE INDEX reward_group ON t_reward(f_group)")
