#!/usr/bin/python3
# A second reference for the events of the table's part "pole" in
# sonne_referenz.csv, from ERFA (the IAU's SOFA routines, Debian package
# python3-erfa): the earth's place from epv00 (within 0.01 arc seconds of
# DE405 between 1900 and 2100), precession and nutation IAU 2006/2000A
# (pnm06a), apparent sidereal time gst06a, annual aberration, and the
# observer on the WGS84 ellipsoid. Near the poles an arc second of the sun's
# declination is a minute of time, so this reference, which keeps the
# earth's latitude that astronomy-engine's series leave out, tells the two
# apart. UT1 is taken as UTC and TT - UTC as 69.184 s (2017 to 2026); polar
# motion (below 0.5") is left out, as everywhere in this table.
#
#   /usr/bin/python3 tests/data/sonne_pole_erfa.py < tests/data/sonne_referenz.csv > tests/data/sonne_pole_erfa.csv
#
# Run once by hand; neither the build nor the tests run it. Each event of the
# part "pole" is searched within ten minutes of astronomy-engine's time; one
# that is not found there (the sun turns at the altitude) is left out.
import math
import sys

import erfa
import numpy as np

KM_JE_AE = 149597870.7
TT_MINUS_UTC = 69.184
LICHT = 299792458.0


def hoehe(jd, breite, laenge):
    """Geometric altitude of the sun's centre seen from the place, degrees."""
    tt = jd + TT_MINUS_UTC / 86400.0
    pvh, pvb = erfa.epv00(2400000.5, tt - 2400000.5)
    sonne = -np.array(pvh['p'])
    abstand = np.linalg.norm(sonne)
    v = np.array(pvb['v']) * (KM_JE_AE * 1000.0 / 86400.0) / LICHT
    richtung = erfa.ab(sonne / abstand, v, abstand, math.sqrt(1.0 - v.dot(v)))
    sonne = erfa.pnm06a(2400000.5, tt - 2400000.5).dot(richtung) * abstand
    ortszeit = erfa.gst06a(2400000.5, jd - 2400000.5, 2400000.5, tt - 2400000.5) + math.radians(laenge)
    ort = erfa.gd2gc(1, math.radians(laenge), math.radians(breite), 0.0) / (KM_JE_AE * 1000.0)
    rho = math.hypot(ort[0], ort[1])
    ort = np.array([rho * math.cos(ortszeit), rho * math.sin(ortszeit), ort[2]])
    phi = math.radians(breite)
    oben = np.array([math.cos(phi) * math.cos(ortszeit), math.cos(phi) * math.sin(ortszeit), math.sin(phi)])
    t = sonne - ort
    return math.degrees(math.asin(t.dot(oben) / np.linalg.norm(t)))


def kreuzung(jd, breite, laenge, h):
    """The crossing within ten minutes of jd, by halving and then secants, or None."""
    f = lambda j: hoehe(j, breite, laenge) - h
    a, b = jd - 10.0 / 1440, jd + 10.0 / 1440
    fa, fb = f(a), f(b)
    if (fa < 0) == (fb < 0):
        return None
    for _ in range(12):
        c = 0.5 * (a + b)
        fc = f(c)
        if (fc < 0) == (fa < 0):
            a, fa = c, fc
        else:
            b, fb = c, fc
    for _ in range(6):
        if fb == fa:
            break
        c = b - fb * (b - a) / (fb - fa)
        a, fa, b, fb = b, fb, c, f(c)
    return b


print('# A second reference for the events of the part "pole" of sonne_referenz.csv, from ERFA')
print('# ' + erfa.__version__ + ' (SOFA): made by sonne_pole_erfa.py beside this file. ut_minuten as there.')
print('breite,laenge,datum,ereignis,hoehe,ut_minuten')
for zeile in sys.stdin:
    f = zeile.rstrip('\n').split(',')
    if zeile.startswith('#') or len(f) < 9 or f[8] != 'pole' or f[3] == 'mittag' or f[5] == '':
        continue
    breite, laenge, h = float(f[0]), float(f[1]), float(f[4])
    jahr, monat, tag = (int(x) for x in f[2].split('-'))
    mitternacht = sum(erfa.cal2jd(jahr, monat, tag))
    jd = kreuzung(mitternacht + float(f[5]) / 1440.0, breite, laenge, h)
    if jd is not None:
        print('%s,%s,%s,%s,%s,%.3f' % (f[0], f[1], f[2], f[3], f[4], (jd - mitternacht) * 1440.0))
