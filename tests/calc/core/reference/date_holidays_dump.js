// The reference's public holidays for the regions and years read from stdin ("CODE first last"
// a line), printed as holiday_dump prints ours.
const Holidays = require('date-holidays');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
const out = [];
for (const line of lines) {
    const [code, first, last] = line.split('\t');
    const [country, state] = code.split('-');
    const hd = state ? new Holidays(country, state) : new Holidays(country);
    for (let year = +first; year <= +last; year++)
        for (const h of hd.getHolidays(year, 'en'))
            if (h.type === 'public')
                out.push(`${code}\t${h.date.slice(0, 10)}\t${h.name}`);
}
process.stdout.write(out.join('\n') + '\n');
