#!/usr/bin/python3
"""Writes the almanac's reference pages into assets/reference: "zodiac.html" (the signs and the
constellations of the zodiac), "saxon.html" (the Old English names of the months and the signs),
"mw-sumr.html" and "mw-wintr.html" (the old table of weather by the hour of the Moon's change, for
summer and for winter), and their style sheet "reference.css". Our own prose, retold from
public-domain lore and labelled as lore. Windows-1252 text, no script, links only within the
folder. Deterministic.
Run: /usr/bin/python3 tools/reference/make_reference.py [output folder]
"""
import html
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CSS = """body { font-family: Georgia, "Times New Roman", serif; margin: 1.5em 2em; max-width: 46em;
       color: #1e1e28; background: #fbf7ea; }
h1 { font-size: 1.5em; color: #1c3a6e; border-bottom: 2px solid #c9a24a; padding-bottom: 0.2em; }
h2 { font-size: 1.15em; color: #1c3a6e; margin-top: 1.4em; }
p.lore { font-style: italic; color: #5a4a2a; background: #f1e7c8; padding: 0.4em 0.7em; border-left: 4px solid #c9a24a; }
table { border-collapse: collapse; margin: 0.6em 0 1em 0; }
th { background: #1c3a6e; color: #fbf7ea; text-align: left; padding: 0.25em 0.7em; font-weight: normal; }
td { padding: 0.25em 0.7em; border-bottom: 1px solid #e0d5b4; vertical-align: top; }
tr:nth-child(even) td { background: #f5eed8; }
.nav { font-size: 0.9em; margin-bottom: 1em; }
.nav a { color: #1c3a6e; margin-right: 1em; }
.foot { font-size: 0.8em; color: #6a6a6a; margin-top: 2em; }
"""

PAGES = [("zodiac", "The Zodiac"), ("saxon", "The Anglo-Saxon Zodiac"), ("mw-sumr", "Moon Weather: Summer"),
         ("mw-wintr", "Moon Weather: Winter")]


def page(name, title, body):
    nav = " ".join('<a href="%s.html">%s</a>' % (n, html.escape(t)) for n, t in PAGES if n != name)
    return ("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"windows-1252\">\n"
            "<title>%s</title>\n<link rel=\"stylesheet\" href=\"reference.css\">\n</head>\n<body>\n"
            "<div class=\"nav\">%s</div>\n<h1>%s</h1>\n%s\n"
            "<p class=\"foot\">Reference page of the Veltrane almanac. Lore is given as lore: it is "
            "tradition, not a forecast or a finding.</p>\n</body>\n</html>\n") % (html.escape(title), nav,
                                                                                html.escape(title), body)


def table(head, rows):
    out = ["<table>", "<tr>" + "".join("<th>%s</th>" % h for h in head) + "</tr>"]
    for r in rows:
        out.append("<tr>" + "".join("<td>%s</td>" % c for c in r) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


SIGNS = [
    ("Aries", "the Ram", "Mar 21", "Fire", "Cardinal", "Mars"),
    ("Taurus", "the Bull", "Apr 20", "Earth", "Fixed", "Venus"),
    ("Gemini", "the Twins", "May 21", "Air", "Mutable", "Mercury"),
    ("Cancer", "the Crab", "Jun 21", "Water", "Cardinal", "the Moon"),
    ("Leo", "the Lion", "Jul 23", "Fire", "Fixed", "the Sun"),
    ("Virgo", "the Maiden", "Aug 23", "Earth", "Mutable", "Mercury"),
    ("Libra", "the Scales", "Sep 23", "Air", "Cardinal", "Venus"),
    ("Scorpio", "the Scorpion", "Oct 23", "Water", "Fixed", "Mars"),
    ("Sagittarius", "the Archer", "Nov 22", "Fire", "Mutable", "Jupiter"),
    ("Capricorn", "the Sea-Goat", "Dec 22", "Earth", "Cardinal", "Saturn"),
    ("Aquarius", "the Water-Bearer", "Jan 20", "Air", "Fixed", "Saturn"),
    ("Pisces", "the Fishes", "Feb 19", "Water", "Mutable", "Jupiter"),
]

CONSTELLATIONS = [
    ("Pisces", "Mar 12 to Apr 18"), ("Aries", "Apr 18 to May 14"), ("Taurus", "May 14 to Jun 21"),
    ("Gemini", "Jun 21 to Jul 20"), ("Cancer", "Jul 20 to Aug 10"), ("Leo", "Aug 10 to Sep 16"),
    ("Virgo", "Sep 16 to Oct 31"), ("Libra", "Oct 31 to Nov 23"), ("Scorpius", "Nov 23 to Nov 29"),
    ("Ophiuchus", "Nov 29 to Dec 18"), ("Sagittarius", "Dec 18 to Jan 20"), ("Capricornus", "Jan 20 to Feb 16"),
    ("Aquarius", "Feb 16 to Mar 12"),
]


def zodiac():
    body = [
        "<p>The zodiac is the band of sky, some eight degrees to either side of the Sun's yearly path "
        "(the ecliptic), in which the Sun, the Moon and the planets are always found. The Moon crosses "
        "the whole band in a little more than 27 days, spending two to three days in each part of it.</p>",
        "<h2>Signs</h2>",
        "<p>The twelve <b>signs</b> divide the ecliptic into equal parts of 30 degrees, counted from the "
        "point where the Sun crosses the equator northward in spring. They are a measure, like the hours "
        "on a clock face, and keep their place relative to the seasons.</p>",
        table(["Sign", "Figure", "Sun enters (about)", "Element", "Quality", "Traditional ruler"],
              [(a, b, c, d, e, f) for a, b, c, d, e, f in SIGNS]),
        "<p class=\"lore\">Elements, qualities and rulers are the old astrological tradition as almanacs "
        "have long printed it; they are given here as lore.</p>",
        "<h2>Constellations</h2>",
        "<p>The <b>constellations</b> of the same names are groups of stars of unequal size. Because the "
        "Earth's axis slowly turns (the precession of the equinoxes, one full turn in about 26,000 years), "
        "the signs have drifted almost a whole sign away from the stars they were named after: when the "
        "Sun enters the sign of Aries in March it still stands among the stars of Pisces. With the modern "
        "boundaries the ecliptic also runs through a thirteenth constellation, Ophiuchus, the "
        "Serpent-Bearer, between Scorpius and Sagittarius.</p>",
        table(["Constellation", "The Sun among its stars (about)"], CONSTELLATIONS),
        "<p>The almanac shows both: the Moon's sign and the constellation it stands in.</p>",
    ]
    return page("zodiac", "The Zodiac", "\n".join(body))


MONTHS = [
    ("January", "\xc6fterra Geola", "the later Yule month, after midwinter"),
    ("February", "Solmonath", "the month of cakes, when loaves were offered"),
    ("March", "Hrethmonath", "named for a goddess Hretha, as the old account says"),
    ("April", "Eosturmonath", "named for a goddess Eostre, whose name lives on in Easter"),
    ("May", "Thrimilci", "the month of three milkings a day, when the grass was good"),
    ("June", "\xc6rra Litha", "the earlier mild month, before midsummer"),
    ("July", "\xc6fterra Litha", "the later mild month, after midsummer"),
    ("August", "Weodmonath", "the month of weeds, when the plants grow rank"),
    ("September", "Halegmonath", "the holy month, of offerings for the harvest"),
    ("October", "Winterfylleth", "winter-full: winter was reckoned from its first full moon"),
    ("November", "Blotmonath", "the month of sacrifice, when cattle were killed for the winter"),
    ("December", "\xc6rra Geola", "the earlier Yule month, before midwinter"),
]

OE_SIGNS = [
    ("Aries", "Ramm", "the ram"), ("Taurus", "Fearr", "the bull"), ("Gemini", "Getwisan", "the twins"),
    ("Cancer", "Crabba", "the crab"), ("Leo", "Leo", "the lion (the Latin word was kept)"),
    ("Virgo", "M\xe6den", "the maiden"), ("Libra", "Pund", "the pound, the balance"),
    ("Scorpio", "\xderowend", "the scorpion"), ("Sagittarius", "Sceotend", "the shooter"),
    ("Capricorn", "Bucca", "the he-goat"), ("Aquarius", "W\xe6tergyte", "the water-pourer"),
    ("Pisces", "Fixas", "the fishes"),
]


def saxon():
    body = [
        "<p>Before the Roman names of the months were used in England, the English counted the year by "
        "moons. An English monk and scholar of the early eighth century wrote down the old names in his "
        "book on the reckoning of time; his account is the source of nearly all that is known of them. "
        "The year began at midwinter, and in a year with a thirteenth moon a third mild month was "
        "added in summer.</p>",
        "<h2>The months</h2>",
        table(["Month", "Old English name", "Its meaning, as the tradition gives it"], MONTHS),
        "<p class=\"lore\">The meanings are the old writer's own explanations and the guesses of later "
        "scholars; they are lore, and spellings vary between the manuscripts.</p>",
        "<h2>The signs</h2>",
        "<p>Old English glossaries and the handbooks of the monastery schools also rendered the signs of "
        "the zodiac in English words. The words below are the plain English names of the figures, in "
        "the old spelling.</p>",
        table(["Sign", "Old English", "Meaning"], OE_SIGNS),
        "<p class=\"lore\">The Old English letters are \xe6 (ash) and \xfe (thorn, as in \"thin\"). Other "
        "renderings are found as well; these are a common choice, not the only one.</p>",
    ]
    return page("saxon", "The Anglo-Saxon Zodiac", "\n".join(body))


# The hour of the new moon, first quarter, full moon or last quarter, and the weather said to follow.
WEATHER = [
    ("Noon to 2 p.m.", "Very rainy", "Snow and rain"),
    ("2 to 4 p.m.", "Changeable", "Fair and mild"),
    ("4 to 6 p.m.", "Fair", "Fair"),
    ("6 to 10 p.m.", "Fair if the wind is north-west; rainy if south or south-west",
     "Fair and frosty if the wind is north or north-east; rain or snow if south or south-west"),
    ("10 p.m. to midnight", "Rainy", "Fair and frosty"),
    ("Midnight to 2 a.m.", "Fair", "Hard frost, unless the wind is south or south-west"),
    ("2 to 4 a.m.", "Cold, with frequent showers", "Snow and stormy"),
    ("4 to 6 a.m.", "Rain", "Rain"),
    ("6 to 8 a.m.", "Wind and rain", "Stormy"),
    ("8 to 10 a.m.", "Changeable", "Cold rain if the wind is west; snow if east"),
    ("10 a.m. to noon", "Frequent showers", "Cold, with high wind"),
]


def weather(name, summer):
    season = "summer" if summer else "winter"
    other = "mw-wintr" if summer else "mw-sumr"
    body = [
        "<p>Old almanacs printed a table that tells the weather of the coming week from the hour at "
        "which the Moon changes: the hour of the new moon, the first quarter, the full moon or the last "
        "quarter. This page gives the %s column; the <a href=\"%s.html\">%s table</a> gives the other. "
        "The almanac opens the table of the season of the month shown, for the hemisphere of your "
        "place.</p>" % (season, other, "winter" if summer else "summer"),
        table(["The Moon changes", "Weather in %s" % season], [(h, s if summer else w) for h, s, w in WEATHER]),
        "<p class=\"lore\">This is lore, retold from the public-domain almanac tradition. Weather does not "
        "follow the phases of the Moon; read the table as a piece of history, and the sky for the "
        "weather.</p>",
        "<p>The Moon's change for the date shown is on the almanac's list of the month's phases.</p>",
    ]
    return page(name, "Moon Weather: " + season.capitalize(), "\n".join(body))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "reference")
    os.makedirs(out, exist_ok=True)
    files = {"reference.css": CSS, "zodiac.html": zodiac(), "saxon.html": saxon(),
             "mw-sumr.html": weather("mw-sumr", True), "mw-wintr.html": weather("mw-wintr", False)}
    for name, text in files.items():
        with open(os.path.join(out, name), "w", encoding="cp1252", newline="\r\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
