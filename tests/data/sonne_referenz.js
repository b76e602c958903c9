// Generates sonne_referenz.csv, the reference times for the precise solar
// model, from the ephemeris library astronomy-engine (npm, version 2.1.19):
//
//   mkdir /tmp/ref && cd /tmp/ref && npm install astronomy-engine@2.1.19
//   NODE_PATH=/tmp/ref/node_modules node tests/data/sonne_referenz.js > tests/data/sonne_referenz.csv
//
// Run once by hand; neither the build nor the tests run it.
//
// Altitude convention: the library's SearchAltitude finds when the centre of
// the sun, seen from the place (topocentric, apparent position of date),
// passes a geometric altitude - no refraction. The same altitude function
// (Equator with aberration, Horizon without refraction) refines each time to
// a millisecond. Solar noon is the sun's upper transit (hour angle 0).
//
// Which day: the events around the transit nearest to 12:00 local mean time
// of the date (UT 12:00 minus longitude / 15 h), from the lower culmination
// before it to the next one. The morning event of an altitude is the sun
// rising through it before the transit, the evening event the sun sinking
// through it after the transit. Near the poles, where the declination's
// change over the day outweighs the sun's daily circle, the sun may rise or
// set only once in a day, and on either side of the transit: where a side
// has no crossing of its own, the evening event is the last sinking through
// the altitude before the transit that follows the morning event, and the
// morning event the first rising after the transit that comes before the
// evening event. A missing event is classified like the calculator does: an
// altitude crossed once in the day counts as one the sun stays above
// (immer_darueber); one never crossed as immer_darunter when the sun stays
// below it, else immer_darueber. At a pole the longitude only names the
// meridian whose transit and lower culminations bound the day.
//
// Parts of the table (column teil): breiten, days of 2025 and a few other
// years from -65 to 66 degrees; pole, the last degree around both poles;
// jahre, the years 1 to 9999 (proleptic Gregorian, as JavaScript's Date);
// uhren, place-days around a change of the local clock, with the region
// (column zeitzone) and the clock's reading at the event's instant (column
// uhr, ISO 8601 to the second with the offset then in force, from the time
// zone database of Node's ICU).
'use strict';
const A = require('astronomy-engine');

const HOEHEN = [6, -0.833, -4, -6, -8, -12, -18];

// A small fixed pseudo-random sequence, so that the table is reproducible.
let saat = 20250101;
function zufall() {
    saat = (saat * 1103515245 + 12345) % 2147483648;
    return saat / 2147483648;
}

function hoehe(zeit, ort) {
    const eq = A.Equator(A.Body.Sun, zeit, ort, true, true);
    return A.Horizon(zeit, ort, eq.ra, eq.dec).altitude;
}

// Secant steps on the library's own altitude down to a millisecond.
function verfeinere(zeit, ort, h) {
    let t0 = zeit.ut, t1 = zeit.ut + 1 / 1440;
    let f0 = hoehe(A.MakeTime(t0), ort) - h, f1 = hoehe(A.MakeTime(t1), ort) - h;
    for (let i = 0; i < 8 && Math.abs(t1 - t0) > 1e-3 / 86400 && f1 !== f0; ++i) {
        const t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1; f0 = f1;
        t1 = t2; f1 = hoehe(A.MakeTime(t1), ort) - h;
    }
    return t1;
}

function stundenwinkel(ort, stunden, ab, richtung) {
    let t = A.SearchHourAngle(A.Body.Sun, ort, stunden, ab, richtung).time.ut;
    for (let i = 0; i < 3; ++i) {
        let d = A.HourAngle(A.Body.Sun, A.MakeTime(t), ort) - stunden;
        if (d > 12) d -= 24;
        if (d < -12) d += 24;
        t -= d / 24 * 0.99726956633;
    }
    return t;
}

function datumText(ut) {
    return A.MakeTime(ut).date.toISOString().slice(0, 10);
}

// Every crossing in one direction between two times, in time order.
function alleKreuzungen(ort, h, richtung, von, bis) {
    const aus = [];
    for (let t = von; t < bis;) {
        const k = A.SearchAltitude(A.Body.Sun, ort, richtung, A.MakeTime(t), bis - t, h);
        if (k === null) break;
        aus.push(verfeinere(k, ort, h));
        t = aus[aus.length - 1] + 1 / 86400;
    }
    return aus;
}

// The clock's reading at an instant, as 2023-03-26T00:31:43+01:00.
function uhrzeit(ut, zone) {
    const teile = {};
    const format = new Intl.DateTimeFormat('en-CA', {
        timeZone: zone, year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit',
        minute: '2-digit', second: '2-digit', hourCycle: 'h23', timeZoneName: 'longOffset'});
    // To the nearest second (J2000.0 falls on a whole one).
    for (const t of format.formatToParts(A.MakeTime(Math.round(ut * 86400) / 86400).date)) teile[t.type] = t.value;
    const versatz = teile.timeZoneName === 'GMT' ? '+00:00' : teile.timeZoneName.slice(3);
    return `${teile.year}-${teile.month}-${teile.day}T${teile.hour}:${teile.minute}:${teile.second}${versatz}`;
}

// The morning and the evening event of one altitude (UT days, null where
// missing), by the rules above.
function ereignisse(ort, h, nachtVor, mittag, nachtNach) {
    const suche = (richtung, von, bis) => {
        const t = A.SearchAltitude(A.Body.Sun, ort, richtung, A.MakeTime(von), bis - von, h);
        return t === null ? null : verfeinere(t, ort, h);
    };
    let morgen = suche(+1, nachtVor, mittag);
    let abend = suche(-1, mittag, nachtNach);
    if (abend === null) {
        const frueher = alleKreuzungen(ort, h, -1, morgen === null ? nachtVor : morgen, mittag);
        if (frueher.length > 0) abend = frueher[frueher.length - 1];
    }
    if (morgen === null) {
        const spaeter = suche(+1, mittag, abend === null ? nachtNach : abend);
        if (spaeter !== null && (abend === null || spaeter < abend)) morgen = spaeter;
    }
    return [morgen, abend];
}

function zeilen(breite, laenge, datum, teil, zone) {
    const ort = new A.Observer(breite, laenge, 0);
    const mitte = A.MakeTime(datum).AddDays(0.5 - laenge / 360);
    const mittag = stundenwinkel(ort, 0, mitte.AddDays(-0.5), +1);
    const nachtVor = stundenwinkel(ort, 12, A.MakeTime(mittag), -1);
    const nachtNach = stundenwinkel(ort, 12, A.MakeTime(mittag), +1);
    const hMittag = hoehe(A.MakeTime(mittag), ort);
    const tag0 = A.MakeTime(datum).ut;
    const minuten = (ut) => ((ut - tag0) * 1440).toFixed(3);
    const kopf = `${breite},${laenge},${datumText(tag0)}`;
    const ende = (ut) => `,${teil},${zone},${zone && ut !== null ? uhrzeit(ut, zone) : ''}`;
    const aus = [`${kopf},mittag,,${minuten(mittag)},normal,${ende(mittag)}`];
    const paare = HOEHEN.map((h) => ereignisse(ort, h, nachtVor, mittag, nachtNach));
    for (const [i, seite, nacht] of [[0, 'morgen', nachtVor], [1, 'abend', nachtNach]]) {
        const hNacht = hoehe(A.MakeTime(nacht), ort);
        HOEHEN.forEach((h, j) => {
            // How far the altitude lies from the nearer culmination on this side.
            const rand = Math.min(hMittag - h, h - hNacht).toFixed(3);
            const t = paare[j][i];
            let lage = 'normal';
            if (t === null) {
                if (paare[j][1 - i] !== null || hMittag >= h) lage = 'immer_darueber';
                else lage = 'immer_darunter';
            }
            aus.push(`${kopf},${seite},${h},${t === null ? '' : minuten(t)},${lage},${rand}${ende(t)}`);
        });
    }
    return aus;
}

function tage(jahr, monat, tag, anzahl, schritt) {
    // Date.UTC takes the years 0 to 99 as 1900 to 1999.
    const erster = new Date(Date.UTC(2000, monat - 1, tag));
    erster.setUTCFullYear(jahr);
    return Array.from({length: anzahl}, (_, i) => new Date(erster.getTime() + i * schritt * 86400000));
}

const faelle = [];
const TEIL = 'breiten';
// Latitudes -60 to 60, longitudes anywhere: every 15th day of 2025.
for (let i = 0; i < 24; ++i) {
    const breite = +(-60 + 120 * zufall()).toFixed(2);
    const laenge = +(-180 + 360 * zufall()).toFixed(2);
    faelle.push([breite, laenge, tage(2025, 1, 1 + i % 15, 25, 15), TEIL]);
}
// Named latitudes: mid-latitudes north and south, the tropics, the equator.
for (const [breite, laenge] of [[46.95, 7.45], [53.6, 10], [-34, 151], [-33.9, 18.4], [40.7, -74],
                                [23.44, 32.9], [-23.44, -46.6], [0, -78.5], [1.35, 103.8], [-60, -64]]) {
    faelle.push([breite, laenge, tage(2025, 1, 3, 37, 10), TEIL]);
}
// Other years.
for (const jahr of [2000, 2012, 2040])
    for (const [breite, laenge] of [[46.95, 7.45], [-34, 151], [10, -84]])
        faelle.push([breite, laenge, tage(jahr, 1, 11, 24, 15), TEIL]);
// 60 to 66 degrees around the solstices, both hemispheres.
for (const breite of [60, 61.5, 63, 64.5, 66, -62, -65])
    for (const monat of [6, 12])
        faelle.push([breite, breite > 0 ? 24.9 : -68, tage(2025, monat, 7, 15, 2), TEIL]);
// Grazing days: the sun just touches -0.833 degrees at 65.7 N, -18 at 48.6 N.
faelle.push([65.7, 25.5, tage(2025, 6, 14, 15, 1), TEIL]);
faelle.push([48.6, 2.35, tage(2025, 6, 12, 20, 1), TEIL]);

// The poles: the days of the seasons in which the sun passes from 6 degrees
// above the horizon to 18 below it or back (the declination between -18 and
// +6 degrees at the north pole, between -6 and +18 at the south pole) on
// which it crosses one of the altitudes, and every tenth day besides; at
// both poles and 0.1 degrees from them in three years, 0.01, 0.5 and 1
// degree from them in 2025.
const NORD = [[1, 20], [9, 1]];
const SUED = [[3, 1], [7, 20]];
const POLE = [];
for (const jahr of [2024, 2025, 2026])
    POLE.push([90, 0, jahr], [-90, 151.214, jahr], [89.9, 0, jahr], [-89.9, -100.5, jahr], [89.9, 120, jahr],
              [-89.9, 60, jahr]);
POLE.push([89.99, 0, 2025], [-89.99, 151.214, 2025], [89.5, 45, 2025], [-89.5, 45, 2025], [89, -120, 2025],
          [-89, -120, 2025]);
for (const [breite, laenge, jahr] of POLE)
    for (const [monat, tag] of breite > 0 ? NORD : SUED)
        faelle.push([breite, laenge, tage(jahr, monat, tag, 82, 1), 'pole']);

// Years from 1 to 9999: two places, eight days a year.
for (const jahr of [1, 250, 500, 750, 1000, 1250, 1500, 1582, 1750, 1900, 2100, 2200, 2500, 3000, 3500,
                    4000, 4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 9999])
    for (const [breite, laenge] of [[46.95, 7.45], [-34, 151]])
        faelle.push([breite, laenge, tage(jahr, 1, 11, 8, 45), 'jahre']);

// Nights on which the local clock changes: the day before, the day of the
// change and the day after (for Apia, which skipped 30 December 2011 when
// it went from UTC-10 to UTC+14, the solar days 28 December to 1 January).
for (const [breite, laenge, zone, jahr, monat, tag, anzahl] of [
        [69.65, 18.96, 'Europe/Oslo', 2023, 3, 25, 3],
        [64.18, -51.72, 'America/Nuuk', 2025, 3, 28, 3],
        [-72.0117, 2.535, 'Antarctica/Troll', 2025, 3, 29, 3],
        [-72.0117, 2.535, 'Antarctica/Troll', 2025, 10, 25, 3],
        [-77.85, 166.67, 'Antarctica/McMurdo', 2025, 4, 5, 3],
        [-77.85, 166.67, 'Antarctica/McMurdo', 2025, 9, 27, 3],
        [-13.83, -171.76, 'Pacific/Apia', 2011, 12, 28, 5]])
    faelle.push([breite, laenge, tage(jahr, monat, tag, anzahl, 1), 'uhren', zone]);

console.log('# Reference times of the sun for the precise model.');
console.log('# Source: astronomy-engine 2.1.19 (npm), generated by sonne_referenz.js beside this file.');
console.log('# ut_minuten: minutes after 0:00 UT of datum, to a millisecond; empty when the event does not exist.');
console.log('# hoehe: geometric altitude of the sun\'s centre, degrees, topocentric, no refraction.');
console.log('# rand: degrees between the altitude and the nearer culmination on that side (grazing when small).');
console.log('# Tolerance of the library\'s sun position: well below one arc second, i.e. a small fraction of a second of time.');
console.log('# teil: breiten, pole, jahre or uhren (see sonne_referenz.js); zeitzone and uhr only in uhren:');
console.log('# the region and its clock\'s reading at the event\'s instant (ICU ' + process.versions.icu +
            ', tz ' + process.versions.tz + ').');
console.log('breite,laenge,datum,ereignis,hoehe,ut_minuten,lage,rand,teil,zeitzone,uhr');
for (const [breite, laenge, daten, teil, zone = ''] of faelle)
    daten.forEach((datum, i) => {
        const aus = zeilen(breite, laenge, datum, teil, zone);
        // At the poles most days cross none of the altitudes.
        const ereignis = aus.some((z) => !z.includes(',mittag,') && z.split(',')[5] !== '');
        if (teil !== 'pole' || ereignis || i % 10 === 0)
            for (const zeile of aus) console.log(zeile);
    });
