#!/usr/bin/env python3
"""Reads the parameter names of the engine's public member functions and
constructors from clang's own parse of the headers, and writes them as a
source of definitions the linker matches to the lookups of the natives'
forms (kit/param_names.h): keyed by the member itself (its pointer, cast to
its exact signature where the name is overloaded) or, for a constructor, by
its signature.

  param_names.py --out <source> --namespace <ns>... --header <h>... -- <clang++> <flags>...

The clang command gets the dump switches and a source, <source>.headers.cpp,
that includes each --header; only the top-level namespaces named are read.
The source is replaced only when what it says changed, so an engine header's
edit that changes no name recompiles nothing for it.
"""
import argparse
import copy
import json
import os
import subprocess
import sys


class Member:
    def __init__(self, scope, owner, node, constructor):
        self.scope = scope          # the namespace the class is declared in
        self.owner = owner          # the class, qualified, through which it is public
        self.declared_in = owner    # the class that declares it
        self.name = node.get("name", "")
        self.type = node.get("type", {}).get("qualType", "")  # "void (float, float) const"
        self.static = node.get("storageClass") == "static"
        self.constructor = constructor
        self.overloaded = False     # the class has several members of the name
        params = [p for p in node.get("inner", ()) if p.get("kind") == "ParmVarDecl"]
        self.params = [p.get("name", "") for p in params]  # "" where none is declared
        self.param_types = [p.get("type", {}).get("qualType", "") for p in params]
        self.defaults = 0           # the trailing parameters with a default
        for p in params:
            self.defaults = self.defaults + 1 if "init" in p else 0


def plain_type(t):
    """"const cocos2d::Event &" as "cocos2d::Event"."""
    if t.startswith("const "):
        t = t[6:]
    return t.rstrip("& ")


class Walk:
    def __init__(self):
        self.members = []
        self.hidden = {}     # members no one outside may name, by declaration
        self.listed = set()  # the declarations among members

    def top(self, node, namespaces):
        if node.get("kind") == "NamespaceDecl" and node.get("name") in namespaces:
            self.namespace(node, node["name"])

    def namespace(self, node, scope):
        for child in node.get("inner", ()):
            kind = child.get("kind")
            if kind == "NamespaceDecl" and child.get("name"):
                self.namespace(child, scope + "::" + child["name"])
            elif kind == "CXXRecordDecl":
                self.record(child, scope, scope)

    def record(self, node, scope, outer):
        # Only complete, named classes: a forward declaration names nothing,
        # and a template's members have no one pointer to key them by.
        if not node.get("completeDefinition") or not node.get("name") or node.get("isImplicit"):
            return
        owner = outer + "::" + node["name"]
        access = "private" if node.get("tagUsed") == "class" else "public"
        first = len(self.members)
        declared = {}  # members and using-declarations by name
        for child in node.get("inner", ()):
            kind = child.get("kind")
            public = access == "public"
            if kind == "AccessSpecDecl":
                access = child.get("access")
            elif kind in ("UsingDecl", "FunctionTemplateDecl"):
                # "Node::addChild": the base's overloads join the class's own,
                # as a template's do: either makes the name need a cast.
                name = child.get("name", "").rsplit("::", 1)[-1]
                declared[name] = declared.get(name, 0) + 2
            elif kind == "UsingShadowDecl" and public:
                self.reexposed(child, owner)
            elif kind == "CXXRecordDecl" and public:
                self.record(child, scope, owner)
            elif kind in ("CXXMethodDecl", "CXXConstructorDecl"):
                name = child.get("name", "")
                declared[name] = declared.get(name, 0) + 1
                self.member(child, kind == "CXXConstructorDecl", scope, owner, public)
        for m in self.members[first:]:
            if m.owner == owner:
                m.overloaded = declared.get(m.name, 0) > 1

    def member(self, node, constructor, scope, owner, public):
        if node.get("isImplicit") or node.get("explicitlyDeleted"):
            return
        m = Member(scope, owner, node, constructor)
        # Operators are never bound; a member without parameters has nothing
        # to name; nor has a copy or move constructor, which constructors are
        # told from by their parameters' plain types.
        if not m.params or m.name.startswith("operator") or not m.type:
            return
        if constructor and len(m.params) == 1 and plain_type(m.param_types[0]) == owner:
            return
        if not public:
            self.hidden[node.get("id")] = m
            return
        self.listed.add(node.get("id"))
        self.members.append(m)

    def reexposed(self, node, owner):
        # A member a base keeps to itself that a public using-declaration of
        # owner makes public: named through owner, once, whichever class does
        # it first.
        target = node.get("target", {}).get("id")
        m = self.hidden.get(target)
        if m is None or target in self.listed:
            return
        self.listed.add(target)
        shown = copy.copy(m)
        shown.owner = owner
        self.members.append(shown)


def top_level_values(dump):
    """The top-level values of clang's dump, one per declaration the filter
    matched, one after the other."""
    decoder = json.JSONDecoder()
    at, end = 0, len(dump)
    while True:
        while at < end and dump[at] in " \t\r\n":
            at += 1
        if at == end:
            return
        value, at = decoder.raw_decode(dump, at)
        yield value


def filter_for(namespaces):
    """The longest text every namespace's name holds: clang's filter takes
    one, and prints each top-level declaration whose qualified name holds it."""
    first = namespaces[0]
    for length in range(len(first), 0, -1):
        for at in range(len(first) - length + 1):
            part = first[at:at + length]
            if all(part in ns for ns in namespaces):
                return part
    return ""


def quoted(s):
    return '"' + s + '"'


def names_list(m, count):
    return ", ".join(quoted(p) if p else "nullptr" for p in m.params[:count])


def constructor_signature(m, count):
    """A constructor's signature as a function type of the class, for a call
    with its first count parameters: "cocos2d::Event(cocos2d::Event::Type)"."""
    return m.owner + "(" + ", ".join(m.param_types[:count]) + ")"


def source(headers, members):
    out = ["// Made by tools/param_names.py from clang's parse of these headers; the build",
           "// makes it again when one changes.",
           '#include "kit/param_names.h"', ""]
    out += ["#include " + quoted(h) for h in headers]
    out.append("")
    # The signatures are spelled as the headers wrote them, so they are named
    # in a namespace of ours inside the class's own, where the headers' names
    # resolve as they did there.
    entries = []
    constructors = set()  # by plain signature: one entry each
    opened = None

    def open_scope(scope):
        nonlocal opened
        if opened != scope:
            if opened:
                out.append("}")
            opened = scope
            out.append("namespace " + scope + "::jsb_param_names {")

    for i, m in enumerate(members):
        if m.constructor:
            # A call may leave out the parameters with defaults: each count it
            # may be called with is a signature of its own.
            for count in range(max(1, len(m.params) - m.defaults), len(m.params) + 1):
                plain = (m.owner,) + tuple(plain_type(t) for t in m.param_types[:count])
                if plain in constructors:
                    continue
                constructors.add(plain)
                open_scope(m.scope)
                alias = "C%d_%d" % (i, count)
                out.append("using %s = %s;" % (alias, constructor_signature(m, count)))
                entries.append(("JSB_CONSTRUCTOR_PARAM_NAMES", m.scope + "::jsb_param_names::" + alias,
                                names_list(m, count)))
        elif not m.overloaded:
            entries.append(("JSB_PARAM_NAMES", "&%s::%s" % (m.owner, m.name), names_list(m, len(m.params))))
        else:
            open_scope(m.scope)
            cast = ("jsb::FunctionOf<%s>" % m.type if m.static
                    else "jsb::MemberOf<%s, %s>" % (m.declared_in, m.type))
            out.append("inline constexpr auto m%d = static_cast<%s>(&%s::%s);" % (i, cast, m.owner, m.name))
            entries.append(("JSB_PARAM_NAMES", "%s::jsb_param_names::m%d" % (m.scope, i),
                            names_list(m, len(m.params))))
    if opened:
        out.append("}")
    out.append("")
    out += ["%s(%s, %s);" % e for e in entries]
    return "\n".join(out) + "\n"


def main():
    args = sys.argv[1:]
    split = args.index("--") if "--" in args else len(args)
    parser = argparse.ArgumentParser(description="parameter names of the engine's members")
    parser.add_argument("--out", required=True)
    parser.add_argument("--namespace", action="append", required=True)
    parser.add_argument("--header", action="append", default=[])
    options = parser.parse_args(args[:split])
    clang = args[split + 1:]
    if not clang:
        parser.error("no clang command after --")

    parsed = options.out + ".headers.cpp"
    write_if_changed(parsed, "".join("#include %s\n" % quoted(h) for h in options.header))
    command = clang + ["-fsyntax-only", "-Xclang", "-ast-dump=json", "-Xclang", "-ast-dump-filter",
                       "-Xclang", filter_for(options.namespace), parsed]
    run = subprocess.run(command, stdout=subprocess.PIPE)
    if run.returncode != 0:
        sys.exit("%s failed on the headers" % clang[0])

    walk = Walk()
    for value in top_level_values(run.stdout.decode("utf-8")):
        walk.top(value, options.namespace)
    if not walk.members:
        sys.exit("no member of %s found in the headers" % ", ".join(options.namespace))
    write_if_changed(options.out, source(options.header, walk.members))


def write_if_changed(path, text):
    """Replaces path with text, whole, unless it already says that: its time
    stays, and nothing built from it is built again."""
    try:
        with open(path) as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    temporary = path + ".tmp"
    with open(temporary, "w") as f:
        f.write(text)
    os.replace(temporary, path)


if __name__ == "__main__":
    main()
