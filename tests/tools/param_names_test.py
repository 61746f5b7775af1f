#!/usr/bin/env python3
"""The parameter names reader on a small header: what it names, what it
leaves out, and that a run which finds the same names leaves its output as
it was, so nothing built from it is built again.

  param_names_test.py <tools/param_names.py> <clang++>
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(tool, clang, folder):
    out = os.path.join(folder, "names.cpp")
    subprocess.run([sys.executable, tool, "--out", out, "--namespace", "cocos2d", "--header", "lamp.h",
                    "--", clang, "-std=c++20", "-I" + folder], check=True)
    with open(out) as f:
        return out, f.read()


def main():
    tool, clang = sys.argv[1], sys.argv[2]
    failures = []

    def expect(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(HERE, "lamp.h"), folder)
        out, text = run(tool, clang, folder)
        lines = text.splitlines()
        for wanted in [
            # a static member of one signature, by its own pointer
            'JSB_PARAM_NAMES(&cocos2d::Lamp::create, "brightness");',
            # a constructor once for each count it may be called with
            'JSB_CONSTRUCTOR_PARAM_NAMES(cocos2d::jsb_param_names::C0_1, "brightness");',
            'JSB_CONSTRUCTOR_PARAM_NAMES(cocos2d::jsb_param_names::C0_2, "brightness", "hue");',
        ]:
            expect(wanted in lines, "no line " + wanted)
        # Overloads by their exact signatures; a parameter without a name is null.
        expect(any(l.endswith('"red", "green", "blue");') for l in lines), "setColour(float, float, float)")
        expect(any(l.endswith(", nullptr);") for l in lines), "setColour(int), unnamed")
        expect("static_cast<jsb::MemberOf<cocos2d::Lamp, void (int)>>(&cocos2d::Lamp::setColour)" in text,
               "the overload's cast")
        # Nothing to name, a copy constructor and a private member: left out.
        for unwanted in ["switchOff", "other", "wire", "secret"]:
            expect(unwanted not in text, "names " + unwanted)

        before = os.stat(out).st_mtime_ns
        os.utime(out, ns=(before - 10**9, before - 10**9))  # a second back, so a rewrite shows
        kept = os.stat(out).st_mtime_ns
        run(tool, clang, folder)
        expect(os.stat(out).st_mtime_ns == kept, "the same names rewrote the output")

        header = os.path.join(folder, "lamp.h")
        with open(header) as f:
            changed = f.read().replace("float brightness);", "float level);")
        with open(header, "w") as f:
            f.write(changed)
        _, text = run(tool, clang, folder)
        expect('JSB_PARAM_NAMES(&cocos2d::Lamp::create, "level");' in text, "a changed name not written")
        expect(not os.path.exists(out + ".tmp"), "the temporary file left behind")

    for f in failures:
        print("FAILED:", f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
