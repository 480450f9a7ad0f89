#!/usr/bin/env python3
"""Checks the administrative templates and the message table against the programs.

    check_admin_files.py --names PROGRAM --templates FOLDER --messages FILE.mc

PROGRAM prints what the code reads and writes ("key ...", "policy NAME text|number",
"event ID STRINGS"). The templates (FOLDER/Kvilon.admx, FOLDER/en-US/Kvilon.adml,
FOLDER/ru-RU/Kvilon.adml) must be well-formed, every string and presentation that the ADMX
names must be in both ADML files, and the policies must set, for the computer and the user,
exactly the values that the code reads, of the types it reads, under its key. The message table
must hold exactly the code's events, each text with the code's count of inserts.
"""

import argparse
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

NS = {"p": "http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"}
LANGUAGES = ["en-US", "ru-RU"]


def code_names(program):
    key, policies, events = None, {}, {}
    for line in subprocess.run([program], check=True, capture_output=True, text=True).stdout.splitlines():
        kind, *rest = line.split(" ")
        if kind == "key":
            key = rest[0]
        elif kind == "policy":
            policies[rest[0]] = rest[1]
        elif kind == "event":
            events[int(rest[0])] = int(rest[1])
    return key, policies, events


def template_values(admx, errors):
    """(valueName -> type) for each policy class, and every key the policies write to."""
    values, keys = {"Machine": {}, "User": {}}, set()
    for policy in admx.iterfind("p:policies/p:policy", NS):
        name = policy.get("name")
        classes = {"Both": ["Machine", "User"]}.get(policy.get("class"), [policy.get("class")])
        if classes != ["Machine", "User"]:
            errors.append(f"policy {name}: class {policy.get('class')}, not Both")
        found = {}
        if policy.get("valueName"):
            numbers = [v.get("value") for v in policy.iterfind("p:enabledValue/p:decimal", NS)] + \
                      [v.get("value") for v in policy.iterfind("p:disabledValue/p:decimal", NS)]
            if numbers != ["1", "0"]:
                errors.append(f"policy {name}: enabled and disabled are not the numbers 1 and 0")
            found[policy.get("valueName")] = "number"
        for element in policy.iterfind("p:elements/*", NS):
            tag = element.tag.split("}")[1]
            found[element.get("valueName")] = {"text": "text", "decimal": "number"}.get(tag, tag)
            if element.get("key") not in (None, policy.get("key")):
                keys.add(element.get("key"))
        keys.add(policy.get("key"))
        for cls in classes:
            for value, kind in found.items():
                if value in values.get(cls, {}):
                    errors.append(f"value {value} set by two policies of class {cls}")
                values.setdefault(cls, {})[value] = kind
    return values, keys


def check_resources(admx, folder, errors):
    text = ET.tostring(admx, encoding="unicode")
    strings = set(re.findall(r"\$\(string\.([^)]+)\)", text))
    presentations = {}
    for policy in admx.iterfind("p:policies/p:policy", NS):
        reference = re.fullmatch(r"\$\(presentation\.([^)]+)\)", policy.get("presentation") or "")
        elements = {e.get("id") for e in policy.iterfind("p:elements/*", NS)}
        if elements and not reference:
            errors.append(f"policy {policy.get('name')}: elements without a presentation")
        if reference:
            presentations[reference.group(1)] = elements
    for language in LANGUAGES:
        path = f"{folder}/{language}/Kvilon.adml"
        adml = ET.parse(path).getroot()
        table = {s.get("id"): (s.text or "") for s in adml.iterfind("p:resources/p:stringTable/p:string", NS)}
        for missing in sorted(strings - table.keys()):
            errors.append(f"{path}: no string {missing}")
        for unused in sorted(table.keys() - strings):
            errors.append(f"{path}: string {unused} that the ADMX does not name")
        shown = {p.get("id"): {c.get("refId") for c in p} for p in
                 adml.iterfind("p:resources/p:presentationTable/p:presentation", NS)}
        for name, elements in presentations.items():
            if shown.get(name) != elements:
                errors.append(f"{path}: presentation {name} shows {shown.get(name)}, the policy has {elements}")


def message_table(path, errors):
    events = {}
    text = open(path, encoding="utf-8").read()
    for block in re.finditer(r"^MessageId=(\d+)\s*$(.*?)^\.\s*$", text, re.M | re.S):
        number = int(block.group(1))
        body = block.group(2).split("Language=Russian", 1)
        if len(body) != 2:
            errors.append(f"{path}: message {number} has no Russian text")
            continue
        inserts = {int(n) for n in re.findall(r"%(\d+)", body[1])}
        if inserts != set(range(1, len(inserts) + 1)):
            errors.append(f"{path}: message {number} skips an insert: {sorted(inserts)}")
        if number in events:
            errors.append(f"{path}: message {number} twice")
        events[number] = len(inserts)
    return events


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--names", required=True)
    parser.add_argument("--templates", required=True)
    parser.add_argument("--messages", required=True)
    args = parser.parse_args()
    errors = []
    key, policies, events = code_names(args.names)
    admx = ET.parse(f"{args.templates}/Kvilon.admx").getroot()
    values, keys = template_values(admx, errors)
    if keys != {key}:
        errors.append(f"the templates write to {sorted(keys)}, the programs read {key}")
    for cls, found in values.items():
        if found != policies:
            errors.append(f"class {cls}: the templates set {found}, the programs read {policies}")
    check_resources(admx, args.templates, errors)
    table = message_table(args.messages, errors)
    if table != events:
        errors.append(f"the message table holds {table}, the launcher writes {events}")
    for error in errors:
        print(error, file=sys.stderr)
    if not errors:
        print(f"{len(policies)} policies for the computer and the user, {len(events)} events: as the code has them")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
