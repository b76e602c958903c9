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
// of the date (UT 12:00 minus longitude / 15 h); the morning events lie
// between the lower culmination before it and the transit, the evening
// events between the transit and the next lower culmination. A missing
// event is classified like the calculator does: the transit lies below the
// altitude (immer_darunter) or the lower culmination on that side above it
// (immer_darueber).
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

function zeilen(breite, laenge, datum) {
    const ort = new A.Observer(breite, laenge, 0);
    const mitte = A.MakeTime(datum).AddDays(0.5 - laenge / 360);
    const mittag = stundenwinkel(ort, 0, mitte.AddDays(-0.5), +1);
    const nachtVor = stundenwinkel(ort, 12, A.MakeTime(mittag), -1);
    const nachtNach = stundenwinkel(ort, 12, A.MakeTime(mittag), +1);
    const hMittag = hoehe(A.MakeTime(mittag), ort);
    const tag0 = A.MakeTime(datum).ut;
    const minuten = (ut) => ((ut - tag0) * 1440).toFixed(3);
    const kopf = `${breite},${laenge},${datumText(tag0)}`;
    const aus = [`${kopf},mittag,,${minuten(mittag)},normal,`];
    for (const [seite, nacht, richtung] of [['morgen', nachtVor, +1], ['abend', nachtNach, -1]]) {
        const hNacht = hoehe(A.MakeTime(nacht), ort);
        for (const h of HOEHEN) {
            // How far the altitude lies from the nearer culmination on this side.
            const rand = Math.min(hMittag - h, h - hNacht).toFixed(3);
            let lage = 'normal', zeit = '';
            if (hMittag < h) lage = 'immer_darunter';
            else if (hNacht > h) lage = 'immer_darueber';
            else {
                const von = richtung > 0 ? nacht : mittag;
                const t = A.SearchAltitude(A.Body.Sun, ort, richtung, A.MakeTime(von), Math.abs(mittag - nacht), h);
                if (t === null) throw new Error(`kein Ereignis ${kopf} ${seite} ${h}`);
                zeit = minuten(verfeinere(t, ort, h));
            }
            aus.push(`${kopf},${seite},${h},${zeit},${lage},${rand}`);
        }
    }
    return aus;
}

function tage(jahr, monat, tag, anzahl, schritt) {
    const erster = Date.UTC(jahr, monat - 1, tag);
    return Array.from({length: anzahl}, (_, i) => new Date(erster + i * schritt * 86400000));
}

const faelle = [];
// Latitudes -60 to 60, longitudes anywhere: every 15th day of 2025.
for (let i = 0; i < 24; ++i) {
    const breite = +(-60 + 120 * zufall()).toFixed(2);
    const laenge = +(-180 + 360 * zufall()).toFixed(2);
    faelle.push([breite, laenge, tage(2025, 1, 1 + i % 15, 25, 15)]);
}
// Named latitudes: mid-latitudes north and south, the tropics, the equator.
for (const [breite, laenge] of [[46.95, 7.45], [53.6, 10], [-34, 151], [-33.9, 18.4], [40.7, -74],
                                [23.44, 32.9], [-23.44, -46.6], [0, -78.5], [1.35, 103.8], [-60, -64]]) {
    faelle.push([breite, laenge, tage(2025, 1, 3, 37, 10)]);
}
// Other years.
for (const jahr of [2000, 2012, 2040])
    for (const [breite, laenge] of [[46.95, 7.45], [-34, 151], [10, -84]])
        faelle.push([breite, laenge, tage(jahr, 1, 11, 24, 15)]);
// 60 to 66 degrees around the solstices, both hemispheres.
for (const breite of [60, 61.5, 63, 64.5, 66, -62, -65])
    for (const monat of [6, 12])
        faelle.push([breite, breite > 0 ? 24.9 : -68, tage(2025, monat, 7, 15, 2)]);
// Grazing days: the sun just touches -0.833 degrees at 65.7 N, -18 at 48.6 N.
faelle.push([65.7, 25.5, tage(2025, 6, 14, 15, 1)]);
faelle.push([48.6, 2.35, tage(2025, 6, 12, 20, 1)]);

console.log('# Reference times of the sun for the precise model.');
console.log('# Source: astronomy-engine 2.1.19 (npm), generated by sonne_referenz.js beside this file.');
console.log('# ut_minuten: minutes after 0:00 UT of datum, to a millisecond; empty when the event does not exist.');
console.log('# hoehe: geometric altitude of the sun\'s centre, degrees, topocentric, no refraction.');
console.log('# rand: degrees between the altitude and the nearer culmination on that side (grazing when small).');
console.log('# Tolerance of the library\'s sun position: well below one arc second, i.e. a small fraction of a second of time.');
console.log('breite,laenge,datum,ereignis,hoehe,ut_minuten,lage,rand');
for (const [breite, laenge, daten] of faelle)
    for (const datum of daten)
        for (const zeile of zeilen(breite, laenge, datum)) console.log(zeile);
