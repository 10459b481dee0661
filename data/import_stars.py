#!/usr/bin/python3
"""Writes stars.tsv, the source table of the star catalogue OPTSTERN.DAT.

Run by hand when the table is to be rebuilt, not by the build:

    /usr/bin/python3 data/import_stars.py > data/stars.tsv

It needs Debian's python3-ephem, whose module ephem/stars.py carries the Hipparcos places of the
bright stars already brought to epoch J2000.0, with their proper motions and magnitudes. The
numbers are copied digit for digit as that module gives them; the unit conversion into the
catalogue record is done by data/mkcatalog.cpp.
"""
import ephem
import ephem.stars

# The navigational stars of the nautical almanacs and Polaris; the 8 faintest of the almanacs'
# 57 stars are left out (see the header below). Catalogue name -> name in ephem/stars.py.
STARS = {
    "ACHERNAR": "Achernar", "ACRUX": "Acrux", "ADHARA": "Adhara", "ALDEBARAN": "Aldebaran",
    "ALIOTH": "Alioth", "ALKAID": "Alkaid", "AL NA'IR": "Alnair", "ALNILAM": "Alnilam",
    "ALPHARD": "Alphard", "ALPHECCA": "Alphecca", "ALPHERATZ": "Alpheratz", "ALTAIR": "Altair",
    "ANTARES": "Antares", "ARCTURUS": "Arcturus", "ATRIA": "Atria", "AVIOR": "Avior",
    "BELLATRIX": "Bellatrix", "BETELGEUSE": "Betelgeuse", "CANOPUS": "Canopus",
    "CAPELLA": "Capella", "DENEB": "Deneb", "DENEBOLA": "Denebola", "DIPHDA": "Diphda",
    "DUBHE": "Dubhe", "ELNATH": "Elnath", "ELTANIN": "Eltanin", "FOMALHAUT": "Fomalhaut",
    "GACRUX": "Gacrux", "HADAR": "Hadar", "HAMAL": "Hamal", "KAUS AUSTRALIS": "Kaus Australis",
    "KOCHAB": "Kochab", "MENKENT": "Menkent", "MIAPLACIDUS": "Miaplacidus", "MIRFAK": "Mirfak",
    "NUNKI": "Nunki", "PEACOCK": "Peacock", "POLARIS": "Polaris", "POLLUX": "Pollux",
    "PROCYON": "Procyon", "RASALHAGUE": "Rasalhague", "REGULUS": "Regulus", "RIGEL": "Rigel",
    "RIGIL KENTAURUS": "Rigil Kentaurus", "SCHEDAR": "Schedar", "SHAULA": "Shaula",
    "SIRIUS": "Sirius", "SPICA": "Spica", "SUHAIL": "Suhail", "VEGA": "Vega",
}

HEADER = """\
# Source table of the star catalogue OPTSTERN.DAT (50 records, epoch J2000.0).
#
# Source: the Hipparcos Catalogue (ESA 1997, CDS I/239), positions brought from the catalogue
# epoch J1991.25 to epoch J2000.0 (ICRS), as published in the bright-star table ephem/stars.py of
# PyEphem {version} (Debian package python3-ephem). Written by data/import_stars.py; values are
# copied digit for digit.
#
# Choice: the navigational stars of the nautical almanacs (57) less their 8 faintest (Acamar,
# Zubenelgenubi, Gienah, Menkar, Markab, Sabik, Ankaa, Enif, all fainter than magnitude 2.3), plus
# Polaris, the star of the latitude and compass checks in northern waters. Order: alphabetical, as
# the almanacs list them, so a navigator finds a star in the printed table at once.
# Names are in capitals, as the compass check compares the typed name after conversion to
# capitals; none is longer than 15 characters, the length of the name field of its input mask.
#
# Columns (tab-separated):
#   name     star name, capitals
#   ra_h     right ascension J2000.0, hours
#   dec_deg  declination J2000.0, degrees, north positive
#   pmra     proper motion in right ascension, mu_alpha* = mu_alpha cos(dec), mas/yr of great circle
#   pmdec    proper motion in declination, mas/yr
#   vmag     visual magnitude
name\tra_h\tdec_deg\tpmra\tpmdec\tvmag"""


def main():
    source = {}
    for line in ephem.stars.db.splitlines():
        name, _kind, ra, dec, mag = line.split(",")
        ra_h, pmra = ra.split("|")
        dec_deg, pmdec = dec.split("|")
        source[name] = (ra_h, dec_deg, pmra, pmdec, mag)
    assert len(STARS) == 50
    print(HEADER.format(version=ephem.__version__))
    # Alphabetical by the letters alone, so AL NA'IR stands between ALKAID and ALNILAM.
    for ours in sorted(STARS, key=lambda n: "".join(c for c in n if c.isalpha())):
        assert len(ours) <= 15, ours
        print("\t".join((ours,) + source[STARS[ours]]))


if __name__ == "__main__":
    main()
