#!/usr/bin/env python3
"""Reads the PE export table of Kevrant.dll and the import table of Orvia.exe and Veltrane.exe."""
import struct
import sys


class PE:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError(path + ": not an MZ file")
        pe = struct.unpack_from("<I", d, 0x3C)[0]
        if d[pe:pe + 4] != b"PE\0\0":
            raise ValueError(path + ": no PE signature")
        self.machine, nsections = struct.unpack_from("<HH", d, pe + 4)
        opt_size = struct.unpack_from("<H", d, pe + 20)[0]
        opt = pe + 24
        self.magic = struct.unpack_from("<H", d, opt)[0]
        ndirs_off = opt + 92
        ndirs = struct.unpack_from("<I", d, ndirs_off)[0]
        self.dirs = [struct.unpack_from("<II", d, ndirs_off + 4 + 8 * i) for i in range(ndirs)]
        sec = opt + opt_size
        self.sections = []
        for i in range(nsections):
            name, vsize, va, rsize, raw = struct.unpack_from("<8sIIII", d, sec + 40 * i)
            self.sections.append((va, max(vsize, rsize), raw))

    def off(self, rva):
        for va, size, raw in self.sections:
            if va <= rva < va + size:
                return rva - va + raw
        raise ValueError("rva %x outside sections" % rva)

    def cstr(self, rva):
        o = self.off(rva)
        return self.data[o:self.data.index(b"\0", o)].decode("ascii")

    def exports(self):
        rva, size = self.dirs[0]
        o = self.off(rva)
        (_, _, _, _, name_rva, base, nfuncs, nnames, funcs, names, ords) = struct.unpack_from("<IIHHIIIIIII", self.data, o)
        result = {}
        for i in range(nnames):
            name = self.cstr(struct.unpack_from("<I", self.data, self.off(names) + 4 * i)[0])
            index = struct.unpack_from("<H", self.data, self.off(ords) + 2 * i)[0]
            result[name] = base + index
        return self.cstr(name_rva), nfuncs, result

    def imports(self):
        rva, size = self.dirs[1]
        o = self.off(rva)
        result = {}
        while True:
            ilt, _, _, name_rva, iat = struct.unpack_from("<IIIII", self.data, o)
            if name_rva == 0:
                break
            entries = []
            t = self.off(ilt or iat)
            while True:
                v = struct.unpack_from("<I", self.data, t)[0]
                if v == 0:
                    break
                entries.append(("ordinal", v & 0xFFFF) if v & 0x80000000 else ("name", self.cstr(v + 2)))
                t += 4
            result[self.cstr(name_rva).lower()] = entries
            o += 20
        return result


def main():
    dist, table = sys.argv[1], sys.argv[2]
    expected = {}
    for line in open(table):
        if line.strip() and not line.startswith("#"):
            ordinal, name, _ = line.split()
            expected[name] = int(ordinal)
    failures = []

    dll = PE(dist + "/Kevrant.dll")
    if dll.machine != 0x14C or dll.magic != 0x10B:
        failures.append("Kevrant.dll is not a 32-bit x86 image")
    dllname, nfuncs, exports = dll.exports()
    if dllname.lower() != "kevrant.dll":
        failures.append("export table names %s" % dllname)
    if nfuncs != 30 or exports != expected:
        failures.append("exports differ: %s" % sorted(set(exports.items()) ^ set(expected.items())))

    orvia = PE(dist + "/Orvia.exe").imports()
    kev = orvia.get("kevrant.dll", [])
    named = [e for e in kev if e[0] == "name"]
    ordinals = sorted(e[1] for e in kev if e[0] == "ordinal")
    want = sorted(o for n, o in expected.items() if n not in ("GetToday", "GetVeltraneData"))
    if named:
        failures.append("Orvia.exe imports by name: %s" % named)
    if ordinals != want:
        failures.append("Orvia.exe imports ordinals %s, expected %s" % (ordinals, want))

    # The optional platform functions are bound at run time, so the program starts without them.
    if "uxtheme.dll" in orvia:
        failures.append("Orvia.exe imports uxtheme.dll; the visual styles must be bound at run time")
    bound = [e[1] for e in orvia.get("msimg32.dll", []) if e[0] == "name" and e[1] in ("AlphaBlend", "GradientFill")]
    if bound:
        failures.append("Orvia.exe imports %s from msimg32.dll; they must be bound at run time" % bound)

    veltrane = PE(dist + "/Veltrane.exe").imports()
    if "kevrant.dll" in veltrane:
        failures.append("Veltrane.exe links Kevrant.dll in its import table; it must load it at run time")

    for exe in ("Kevrant.dll", "Orvia.exe", "Veltrane.exe"):
        for lib in PE(dist + "/" + exe).imports():
            if lib.startswith(("libstdc++", "libgcc", "libwinpthread", "zlib")):
                failures.append("%s is not statically linked: imports %s" % (exe, lib))

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("export table of Kevrant.dll and import tables of Orvia.exe and Veltrane.exe as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
