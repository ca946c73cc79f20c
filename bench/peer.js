// The peer: astronomy-engine computing the same day facts as the library's MoonMain, day after
// day: the month's quarters, sunrise, sunset and civil twilight, moonrise, moonset and transit,
// the Moon's sign at each hour, the Sun's place, five planets' places with rise, set and transit.
// Usage: node peer.js MODULE_DIR REPS DAYS; prints "sample peer_day_us VALUE" per repetition.
'use strict';
const path = require('path');
const A = require(path.join(process.argv[2], 'node_modules', 'astronomy-engine'));
const reps = parseInt(process.argv[3] || '11', 10);
const days = parseInt(process.argv[4] || '200', 10);

const observer = new A.Observer(42.6658, -73.7989, 0);  // Albany, the library's default place
const zoneHours = -5;
const planets = [A.Body.Mercury, A.Body.Venus, A.Body.Mars, A.Body.Jupiter, A.Body.Saturn];
let sink = 0;

function monthQuarters(year, month) {
  const start = A.MakeTime(new Date(Date.UTC(year, month, 1, -zoneHours)));
  const end = A.MakeTime(new Date(Date.UTC(year, month + 1, 1, -zoneHours)));
  let q = A.SearchMoonQuarter(start);
  let n = 0;
  while (q.time.ut < end.ut) {
    n++;
    q = A.NextMoonQuarter(q);
  }
  return n;
}

function riseSetTransit(body, t0) {
  const r = A.SearchRiseSet(body, observer, +1, t0, 1);
  const s = A.SearchRiseSet(body, observer, -1, t0, 1);
  const m = A.SearchHourAngle(body, observer, 0, t0, +1);
  return (r ? r.ut : 0) + (s ? s.ut : 0) + m.time.ut;
}

function day(date) {
  const t0 = A.MakeTime(new Date(date.getTime() - zoneHours * 3600e3));
  sink += monthQuarters(date.getUTCFullYear(), date.getUTCMonth());
  sink += riseSetTransit(A.Body.Sun, t0);
  const dawn = A.SearchAltitude(A.Body.Sun, observer, +1, t0, 1, -6);
  const dusk = A.SearchAltitude(A.Body.Sun, observer, -1, t0, 1, -6);
  sink += (dawn ? dawn.ut : 0) + (dusk ? dusk.ut : 0);
  sink += riseSetTransit(A.Body.Moon, t0);
  for (let h = 0; h < 24; h++) sink += Math.floor(A.EclipticGeoMoon(t0.AddDays(h / 24)).lon / 30);
  sink += A.SunPosition(t0).elon;
  for (const p of planets) sink += A.EclipticLongitude(p, t0) + riseSetTransit(p, t0);
}

const first = Date.UTC(2025, 0, 1);
let next = 0;
day(new Date(first));  // warm up the JIT as the library's first MoonMain warms its caches
for (let r = 0; r < reps; r++) {
  const t = process.hrtime.bigint();
  for (let i = 0; i < days; i++) day(new Date(first + (++next) * 86400e3));
  const us = Number(process.hrtime.bigint() - t) / 1000 / days;
  console.log(`sample peer_day_us ${us.toFixed(3)}`);
}
if (!Number.isFinite(sink)) console.error('peer: no result');
