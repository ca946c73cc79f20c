#!/usr/bin/python3
"""Writes the help project of the almanac into assets/help/src (topics, contents, index, context
map, project file) from the topic texts below, and compiles it with chmcmd (Free Pascal's CHM
compiler, fp-utils) into assets/help/Veltrane.chm. The build uses the committed file; only this
generator needs the compiler. The default topic is "Using the Almanac"; each of the help contexts
2001-2008 of the main window's context menu has its topic, under the menu's caption.
chmcmd stamps the compile time into the file, so two runs differ in those bytes: the test compares
the project sources byte for byte (--sources-only writes them without compiling) and reads the
compiled file's contents back with an independent reader.
Run: /usr/bin/python3 tools/helpfile/make_help.py [--sources-only] [output folder]
"""
import html
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

STYLE = """body { font-family: Verdana, Tahoma, sans-serif; font-size: 10pt; margin: 1em 1.4em; color: #1e1e28; }
h1 { font-size: 14pt; color: #1c3a6e; border-bottom: 1px solid #c9a24a; }
h2 { font-size: 11pt; color: #1c3a6e; margin-top: 1.2em; }
td, th { padding: 0.15em 0.6em; text-align: left; vertical-align: top; }
th { background: #1c3a6e; color: #ffffff; font-weight: normal; }
.lore { font-style: italic; color: #5a4a2a; }
"""

# (file, title, context id or None, body)
TOPICS = [
    ("using.html", "Using the Almanac", None, """
<p>Veltrane is a lunar almanac: for your place and a chosen day it shows the Moon's phase, age, sign
and constellation, its rising and setting, the Sun's day and the planetary hour, the seasons and the
cycles of the calendar, each as an illustrated almanac page with a verse or a piece of lore.</p>
<h2>Pages</h2>
<p>The <b>Almanack</b> menu and the page buttons choose the page: the front cover, the daily Moon
almanack, the list of the month's phases, the lunar mansion, the Sun and the planetary hour, the
seasons of the year, and the cycles and eras. The window's caption names the page shown.</p>
<h2>Days</h2>
<p><b>File, Jump</b> moves the almanac to the previous day (Page Up), to today (Home), to the next
day (Page Down) or to any date (F3). While another day than today is shown the almanac stays on it;
<b>Today</b> brings back the present and the minute-by-minute updates.</p>
<h2>Commands</h2>
<table>
<tr><th>Key</th><th>Command</th></tr>
<tr><td>F1</td><td>These help topics</td></tr>
<tr><td>F2</td><td>Print the page shown</td></tr>
<tr><td>F10</td><td>Options: your place, time display and the almanac's look</td></tr>
<tr><td>Ctrl+D, Ctrl+S</td><td>Enlarge or reduce the glyph fonts</td></tr>
<tr><td>Ctrl+E, Ctrl+X</td><td>Move the glyph fonts up or down</td></tr>
<tr><td>End</td><td>Exit</td></tr>
<tr><td>Space, a click</td><td>Another poem or piece of lore</td></tr>
</table>
<p><b>Edit</b> copies the page or its verse as text; <b>File, Export</b> writes the year's phases
as a vCalendar file for a calendar program or as a text list. The <b>View</b> menu chooses which
verses the Moon page shows, the citation, the moonglow, the compass directions, the background and
the toolbar icons; <b>Fonts</b> chooses the page's fonts and colours.</p>
<h2>Settings</h2>
<p><b>Tools, Options</b> (F10) sets your town or latitude and longitude, how times are shown, the
taskbar icon and the window's look. Rising and setting times are for the place set there.</p>
<h2>The taskbar icon</h2>
<p>The taskbar program Veltrane shows today's phase, and the Moon's sign if you wish, as icons in
the notification area of the taskbar. Point at an icon for the Moon's data; its menu opens the
almanac, these help topics and the year calendar.</p>
"""),
    ("phases.html", "Phases of the Moon", 2001, """
<p>The Moon shines by sunlight. As it circles the Earth in a little over 29&frac12; days (the
synodic month) we see more or less of its lit half: the <b>phases</b>.</p>
<table>
<tr><th>Phase</th><th>What is seen</th></tr>
<tr><td>New Moon</td><td>The Moon is between Earth and Sun; its dark side faces us.</td></tr>
<tr><td>Waxing crescent</td><td>A thin bow in the west after sunset, growing each evening.</td></tr>
<tr><td>First quarter</td><td>Half the disc lit, high in the south at sunset.</td></tr>
<tr><td>Waxing gibbous</td><td>More than half lit, rising in the afternoon.</td></tr>
<tr><td>Full Moon</td><td>Opposite the Sun: rises at sunset, sets at sunrise.</td></tr>
<tr><td>Waning gibbous, last quarter, waning crescent</td><td>The same in reverse, seen later each night
and in the morning sky.</td></tr>
</table>
<p>The Moon's <b>age</b> is the time since the last new moon. In the southern hemisphere the Moon
appears turned: a waxing moon is lit on its left.</p>
"""),
    ("fullmoons.html", "Full Moon Name Traditions", 2002, """
<p>Many peoples named each month's full moon after the season: the Wolf Moon of January, the Snow
Moon, the Worm Moon, the Pink Moon, the Flower Moon, the Strawberry Moon, the Buck Moon, the Sturgeon
Moon, the Corn or Harvest Moon, the Hunter's Moon, the Beaver Moon and the Cold Moon.</p>
<p>The <b>Harvest Moon</b> is the full moon nearest the autumn equinox, when the Moon rises soon
after sunset several evenings running. A second full moon in one calendar month is often called a
<b>Blue Moon</b>.</p>
<p class="lore">The names are lore and differ between places and traditions.</p>
"""),
    ("nodes.html", "Runs High, Rides Low, Nodes", 2003, """
<p>The Moon's path is tilted about five degrees to the Sun's. Each month the Moon climbs to its
farthest point north, when it <b>runs high</b> and stands high in the sky, and sinks to its farthest
point south, when it <b>rides low</b>. The almanac names these days.</p>
<p>The two points where the Moon's path crosses the Sun's are the <b>nodes</b>: the ascending node,
where the Moon crosses going north, and the descending node. Eclipses happen only when a new or full
moon falls near a node. The nodes move backwards around the zodiac once in about 18.6 years.</p>
"""),
    ("signs.html", "Constellation and Sign", 2004, """
<p>The almanac shows where the Moon stands in two ways. Its <b>sign</b> is one of twelve equal
parts of 30 degrees of the Sun's path, counted from the spring equinox. Its <b>constellation</b> is
the group of stars behind it, with the modern boundaries, which include Ophiuchus.</p>
<p>Because the Earth's axis slowly turns, the signs and the constellations of the same name are now
almost one sign apart. The Moon passes through a sign in two to three days; the almanac gives the
time it moves on to the next.</p>
"""),
    ("riseset.html", "Rising, Southing, & Setting", 2005, """
<p><b>Rising</b> and <b>setting</b> are the times the Moon's upper edge crosses the horizon, with
the bending of light by the air allowed for. <b>Southing</b> (transit) is the time it crosses the
meridian and stands highest, due south from the northern hemisphere.</p>
<p>The Moon rises about 50 minutes later each day, so on some days it does not rise, or does not
set; the almanac then says so. The times are for the place set in the Options, in your computer's
time zone and daylight-saving rule.</p>
"""),
    ("voc.html", "Moon Void of Course", 2006, """
<p>In astrological tradition the Moon is <b>void of course</b> from its last major aspect to a
planet in a sign until it enters the next sign. Almanacs list these periods because tradition
counsels against beginning new ventures while the Moon is void.</p>
<p>The void-of-course table (Now, Moon 'Void of Course' Table) lists the periods from a table file
installed with the almanac; its date tells how far ahead it reaches.</p>
<p class="lore">This is lore of the astrological almanacs, given as such.</p>
"""),
    ("combusta.html", "Moon in Via Combusta", 2007, """
<p>The <b>Via Combusta</b>, the "burning way", is the stretch of the zodiac from 15 degrees of
Libra to 15 degrees of Scorpio. Old astrologers held it an unfortunate place for the Moon, and the
almanac marks the days the Moon passes through it.</p>
<p class="lore">This is lore of the astrological almanacs, given as such.</p>
"""),
    ("mansions.html", "Lunar Mansions", 2008, """
<p>The <b>lunar mansions</b> divide the Moon's monthly path into 28 parts, one for each day of its
journey around the sky. Arabic, Indian and Chinese astronomy each had their own; the almanac shows
the Arabic mansions (manazil), with the stars that mark each and the tradition attached to it.</p>
<p class="lore">The qualities of the mansions are lore, retold from old almanacs.</p>
"""),
]


def topic_html(title, body):
    return ("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>%s</title>\n"
            "<link rel=\"stylesheet\" href=\"help.css\">\n</head>\n<body>\n<h1>%s</h1>\n%s</body>\n</html>\n"
            % (html.escape(title), html.escape(title), body.lstrip("\n")))


def sitemap(entries, index=False):
    out = ["<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">", "<html>", "<body>", "<ul>"]
    for f, t in entries:
        out += ["  <li><object type=\"text/sitemap\">",
                "    <param name=\"Name\" value=\"%s\">" % html.escape(t, quote=True),
                "    <param name=\"Local\" value=\"%s\">" % f, "  </object>"]
    out += ["</ul>", "</body>", "</html>", ""]
    return "\n".join(out)


def write(path, text):
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        f.write(text)


def project(src):
    os.makedirs(src, exist_ok=True)
    write(os.path.join(src, "help.css"), STYLE)
    for f, t, _, body in TOPICS:
        write(os.path.join(src, f), topic_html(t, body))
    write(os.path.join(src, "Veltrane.hhc"), sitemap([(f, t) for f, t, _, _ in TOPICS]))
    write(os.path.join(src, "Veltrane.hhk"), sitemap(sorted((f, t) for f, t, _, _ in TOPICS)))
    ctx = [(f, c) for f, _, c, _ in TOPICS if c]
    write(os.path.join(src, "context.h"), "".join("#define IDH_%s %d\n" % (f[:-5].upper(), c) for f, c in ctx))
    hhp = ["[OPTIONS]", "Compatibility=1.1 or later", "Compiled file=Veltrane.chm", "Contents file=Veltrane.hhc",
           "Index file=Veltrane.hhk", "Default topic=using.html", "Display compile progress=No",
           "Full-text search=No", "Language=0x409 English (United States)", "Title=Veltrane Help", "",
           "[FILES]"] + [f for f, _, _, _ in TOPICS] + ["help.css", "", "[ALIAS]"]
    hhp += ["IDH_%s=%s" % (f[:-5].upper(), f) for f, _ in ctx]
    hhp += ["", "[MAP]", "#include context.h", ""]
    write(os.path.join(src, "Veltrane.hhp"), "\n".join(hhp))


def main():
    args = [a for a in sys.argv[1:] if a != "--sources-only"]
    out = args[0] if args else os.path.join(ROOT, "assets", "help")
    src = os.path.join(out, "src")
    if os.path.isdir(src):
        shutil.rmtree(src)
    project(src)
    if "--sources-only" in sys.argv:
        return
    with tempfile.TemporaryDirectory() as work:
        for f in os.listdir(src):
            shutil.copy(os.path.join(src, f), work)
        compile_in_root(work)
        shutil.copy(os.path.join(work, "Veltrane.chm"), os.path.join(out, "Veltrane.chm"))


def compile_in_root(work):
    """chmcmd stores a context's topic as the full path it reads the file from, so it runs in a
    root of its own (the project folder, with the compiler and its libraries): the context map then
    names "/phases.html", a topic of the file itself."""
    binary = os.path.realpath(shutil.which("chmcmd"))
    libs = [l.split()[-2] if "=>" in l else l.split()[0] for l in
            subprocess.run(["ldd", binary], check=True, capture_output=True, text=True).stdout.splitlines()
            if "/" in l]
    # the run-time also opens the thread library by name
    libdir = os.path.dirname([l for l in libs if "libc.so" in l][0])
    libs += [os.path.join(libdir, n) for n in ("libpthread.so.0", "libdl.so.2") if os.path.exists(os.path.join(libdir, n))]
    for path in [binary] + libs:
        dest = os.path.join(work, path.lstrip("/"))
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        shutil.copy(path, dest)
    cmd = ["chroot", work, binary, "--no-html-scan", "/Veltrane.hhp"]
    if os.geteuid() != 0:
        cmd = ["unshare", "-r"] + cmd
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, cwd=work)


if __name__ == "__main__":
    main()
