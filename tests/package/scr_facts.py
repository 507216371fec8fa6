#!/usr/bin/env python3
"""Prints what a Windows program says of itself, one fact a line: its processor, its link time
stamp, its manifest's identity, DPI awareness, execution level and the Windows versions it knows,
and its version information's FileVersion and ProductVersion.
Usage: scr_facts.py FILE"""
import re
import struct
import sys
import xml.etree.ElementTree as ET

data = open(sys.argv[1], "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
if data[pe:pe + 4] != b"PE\0\0":
    sys.exit(f"{sys.argv[1]}: not a Windows program")
machine, _, stamp = struct.unpack_from("<HHI", data, pe + 4)
print(f"machine {({0x8664: 'x86-64', 0x14C: 'i386'}).get(machine, hex(machine))}")
print(f"timestamp {stamp}")

# The manifest resource is the program's one XML document, stored as it was written.
manifests = re.findall(rb"<\?xml.*?</assembly>", data, re.S)
print(f"manifests {len(manifests)}")
ns = {"v3": "urn:schemas-microsoft-com:asm.v3",
      "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
      "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
      "c": "urn:schemas-microsoft-com:compatibility.v1"}
for manifest in manifests:
    root = ET.fromstring(manifest)
    for identity in root.iter("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity"):
        print(f"assembly {identity.get('name')} version={identity.get('version')} "
              f"processor={identity.get('processorArchitecture')}")
    for setting in ("ws2005:dpiAware", "ws2016:dpiAwareness"):
        for element in root.iterfind(f"v3:application/v3:windowsSettings/{setting}", ns):
            print(f"{setting.split(':')[1]} {element.text}")
    for level in root.iterfind("v3:trustInfo/v3:security/v3:requestedPrivileges/"
                               "v3:requestedExecutionLevel", ns):
        print(f"requestedExecutionLevel {level.get('level')} uiAccess={level.get('uiAccess')}")
    for known in root.iterfind("c:compatibility/c:application/c:supportedOS", ns):
        print(f"supportedOS {known.get('Id')}")

# A version string: its key, the key's terminator, padding to four bytes, then the value.
for key in ("FileVersion", "ProductVersion"):
    found = re.search(key.encode("utf-16-le") + rb"\0\0(?:\0\0)?((?:[^\0]\0)+)\0\0", data)
    print(f"{key} {found.group(1).decode('utf-16-le') if found else '(none)'}")
