// The browser build played in Debian's chromium, headless, through puppeteer-core (which
// downloads no browser): the page reaches GameScene before most sprites have come (the rest
// come later, those a screen asks for first); a touch on Next reaches dress-up; a
// purchase lowers the coin counter; sound starts at the first touch; an exported look is
// downloaded; a save survives a reload with its thumbnail; a picture opened with the file
// input is refused without a look and put on with one; the Arabic flag switches the
// language and the privacy panel opens; the screens
// are not blank and look like the desktop's pictures of the same steps (tests/web/desktop.txt).
// With --bench it also prints the figures (bytes fetched, first frame cold and on a reload,
// frame CPU on dress-up) as JSON.
//
//   node browser_test.js SITE DESKTOP_PICTURES OUT [--bench FILE]
//
// Ends with "N passed, N failed".
'use strict';
const fs = require('fs');
const child_process = require('child_process');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [site, desktopPictures, out] = process.argv.slice(2, 5);
const benchAt = process.argv.indexOf('--bench');
const benchFile = benchAt > 0 ? process.argv[benchAt + 1] : null;
const chromium = process.env.MIRELLE_CHROMIUM || '/usr/bin/chromium';
const SCREEN = { width: 540, height: 960 };
// A screenshot matches the desktop's when at most this share of its pixels differ by more
// than kPixelTolerance in a channel (sparkles and the coin shine move in real time).
const kPixelTolerance = 48;
const kMostDiffering = 0.04;
const kMostDifferingText = 0.08;  // a screen of small text in a cut-down face

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Serves the site with `make web-serve`'s own server (tools/web/serve.py): its caching and
// compression are part of what is tested.
function serve() {
  const server = child_process.spawn('python3', [path.join(__dirname, '../../tools/web/serve.py'), site, '--port', '0'],
                                     { env: { ...process.env, MIRELLE_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let printed = '';
    server.stdout.on('data', (data) => {
      printed += data;
      const served = /served at (http:\/\/\S+)/.exec(printed);
      if (served) resolve({ url: served[1], close: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`serve.py ended (${code}) before serving`)));
  });
}

// What the page fetched, as the browser saw it: each request's URL, the document or script
// that asked for it, the status the server answered (304 for a copy still good), whether the
// browser's cache answered it alone, the bytes that came over the network for it and when
// (ms since 1970).
async function followTraffic(page) {
  const cdp = await page.createCDPSession();
  const requests = new Map();
  let clockOffset = null;  // wall seconds minus the protocol's monotonic ones
  const entry = (id) => requests.get(id) || requests.set(id, { fromCache: false, bytes: 0 }).get(id);
  cdp.on('Network.requestWillBeSent', (e) => {
    if (clockOffset === null) clockOffset = e.wallTime - e.timestamp;
    const r = entry(e.requestId);
    r.url = e.request.url;
    r.initiator = e.initiator.url || (e.initiator.stack && e.initiator.stack.callFrames.length ? e.initiator.stack.callFrames[0].url : '');
  });
  cdp.on('Network.requestServedFromCache', (e) => { entry(e.requestId).fromCache = true; });
  cdp.on('Network.responseReceived', (e) => {
    const r = entry(e.requestId);
    r.fromCache = r.fromCache || e.response.fromDiskCache || e.response.fromPrefetchCache;
  });
  cdp.on('Network.responseReceivedExtraInfo', (e) => { entry(e.requestId).status = e.statusCode; });
  cdp.on('Network.loadingFinished', (e) => {
    const r = entry(e.requestId);
    r.bytes = e.encodedDataLength;
    r.at = (e.timestamp + clockOffset) * 1000;
  });
  await cdp.send('Network.enable');
  return {
    since: (time) => [...requests.values()].filter((r) => r.at !== undefined && r.at >= time),
    all: () => [...requests.values()],
    bytesBetween: (from, to) => [...requests.values()].reduce((sum, r) => sum + (r.at >= from && r.at <= to ? r.bytes : 0), 0),
  };
}

// The site's files by their content-named copies, as the page is told them.
function siteFiles() {
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return JSON.parse(/<script id="site-files" type="application\/json">([^<]*)<\/script>/.exec(page)[1]);
}

// The bytes of every file of the site as the server sends it to a browser accepting gzip.
async function servedBytes(url) {
  const files = (folder) => fs.readdirSync(folder, { withFileTypes: true })
    .flatMap((e) => (e.isDirectory() ? files(path.join(folder, e.name)) : [path.join(folder, e.name)]));
  let sum = 0;
  for (const file of files(site)) {
    const response = await fetch(url + path.relative(site, file).split(path.sep).join('/'), { headers: { 'Accept-Encoding': 'gzip' } });
    sum += Number(response.headers.get('content-length'));
    await response.arrayBuffer();
  }
  return sum;
}

async function state(page) {
  const text = await page.evaluate(() =>
    window.Module && Module._mirelle_web_state ? Module.UTF8ToString(Module._mirelle_web_state()) : '{}');
  return JSON.parse(text);
}

function findNode(nodes, wanted) {
  const parts = wanted.split('/');
  const walk = (node, trail) => {
    const here = [...trail, node.name];
    const tail = here.slice(-parts.length).join('/');
    if (tail === wanted && node.active) return node;
    for (const child of node.children || []) {
      if (!node.active) break;
      const found = walk(child, here);
      if (found) return found;
    }
    return null;
  };
  for (const root of nodes) {
    const found = walk(root, []);
    if (found) return found;
  }
  return null;
}

// Screen pixels of the game (origin top-left) to the page's CSS pixels.
async function toPage(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const s = await state(page);
  return { x: box.left + (x * box.width) / s.screen[0], y: box.top + (y * box.height) / s.screen[1] };
}

async function touch(page, x, y) {
  const at = await toPage(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

async function click(page, x, y) {
  const at = await toPage(page, x, y);
  await page.mouse.click(at.x, at.y);
}

// A button tapped at its centre as a finger would; `how` is touch or click (the mouse).
async function press(page, name, how = touch) {
  const node = findNode((await state(page)).nodes, name);
  if (!node) throw new Error(`no active ${name} to press`);
  const [x, y, w, h] = node.rect;
  await how(page, x + w / 2, y + h / 2);
}

async function waitFor(page, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what} (menu ${s.menu}, popup ${s.popup})`);
    await sleep(100);
  }
}

// Waits until the game's own clock has moved on by `seconds`: on a slow machine frames come
// late and the game's time runs behind the wall's (a step is at most 0.1 s).
async function play(page, seconds) {
  const start = (await state(page)).time;
  await waitFor(page, `${seconds} s of play`, (x) => x.time >= start + seconds, 30 + seconds * 20);
}

function textOf(s, name) {
  const node = findNode(s.nodes, name);
  const text = node && (node.components || []).find((c) => c.type === 'Text');
  return text ? text.text : null;
}

async function waitForGameScene(page) {
  await page.waitForFunction(() => window.mirelle && window.mirelle.firstGameSceneFrame !== null, { timeout: 120000 });
  return page.evaluate(() => window.mirelle.firstGameSceneFrame);
}

// The wall-clock time (ms since 1970) of the page's first GameScene frame.
async function firstFrameWallTime(page) {
  return page.evaluate(() => performance.timeOrigin + window.mirelle.firstGameSceneFrame);
}

const lateSprites = (page) => page.evaluate(() => ({ ...Module.mirelleLate, started: undefined, soon: Module.mirelleLate.soon.length,
                                                    later: Module.mirelleLate.later.length }));

// The path of a finished download whose name starts with `prefix` (and is not among
// `earlier`), or null after 15 s.
async function waitForDownload(folder, prefix, earlier = new Set()) {
  for (const end = Date.now() + 15000; Date.now() < end; await sleep(100)) {
    const done = fs.readdirSync(folder).find((name) => name.startsWith(prefix) && !name.endsWith('.crdownload') && !earlier.has(name));
    if (done) return path.join(folder, done);
  }
  return null;
}

const isPng = (file) => fs.statSync(file).size > 1000 &&
  fs.readFileSync(file).subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));

async function flushed(page) {
  await page.waitForFunction(() => !Module.mirelleFlushing, { timeout: 20000 });
}

// Compares a screenshot with the desktop's picture, pixel by pixel, in the game's page: a
// page of its own would hide the game's, which pauses the game.
// `region` ([x, y, width, height] in screen pixels) limits the comparison to a part.
async function compare(page, shot, desktopFile, region = null) {
  const data = (buffer) => 'data:image/png;base64,' + buffer.toString('base64');
  return await page.evaluate(async (a, b, tolerance, region) => {
    const pixels = async (url) => {
      const img = new Image();
      img.src = url;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return { w: img.width, h: img.height, d: g.getImageData(0, 0, img.width, img.height).data };
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.w !== y.w || x.h !== y.h) return { sizes: `${x.w}x${x.h} against ${y.w}x${y.h}` };
    const [left, top, width, height] = (region || [0, 0, x.w, x.h]).map(Math.round);
    let differing = 0;
    const colours = new Set();
    for (let i = 0; i < x.d.length; i += 4) {
      const px = (i / 4) % x.w, py = Math.floor(i / 4 / x.w);
      if (px < left || px >= left + width || py < top || py >= top + height) continue;
      const d = Math.max(Math.abs(x.d[i] - y.d[i]), Math.abs(x.d[i + 1] - y.d[i + 1]), Math.abs(x.d[i + 2] - y.d[i + 2]));
      if (d > tolerance) differing++;
      if (i % 64 === 0) colours.add((x.d[i] << 16) | (x.d[i + 1] << 8) | x.d[i + 2]);
    }
    return { differing: differing / (width * height), colours: colours.size };
  }, data(shot), data(fs.readFileSync(desktopFile)), kPixelTolerance, region);
}

async function screenshot(page, name) {
  // Of the viewport as it is: capturing "beyond the viewport" lays the page out again at
  // another size for a moment, a resize the game would follow.
  const shot = await page.screenshot({ clip: { x: 0, y: 0, ...SCREEN }, captureBeyondViewport: false });
  fs.writeFileSync(path.join(out, name), shot);
  return shot;
}

async function matchesDesktop(page, name) {
  const shot = await screenshot(page, name);
  const result = await compare(page, shot, path.join(desktopPictures, name));
  check(`${name} is not blank`, result.colours > 50, `${result.colours} colours`);
  check(`${name} looks like the desktop's`, result.differing !== undefined && result.differing <= kMostDiffering,
        result.sizes || `${(100 * result.differing).toFixed(2)} % of the pixels differ`);
}

// The photo panel's share buttons with the browser's share sheet there (a stand-in that
// records what it is given, or refuses as a player's cancel does) and without it.
const kShareCases = [
  { button: 'InstagramButton', sheet: 'shares', shared: 'Mirelle 2D Instagram.png', downloaded: null },
  { button: 'TwitterButton', sheet: 'cancelled', shared: 'Mirelle 2D Twitter.png', downloaded: null },
  { button: 'InstagramButton', sheet: 'absent', shared: null, downloaded: 'Mirelle 2D Instagram' },
];

async function shareCases(page, downloads) {
  for (const c of kShareCases) {
    const before = new Set(fs.readdirSync(downloads));
    await page.evaluate((sheet) => {
      window.sharedFiles = [];
      const share = sheet === 'absent' ? undefined : async (data) => {
        const file = data.files[0];
        const head = Array.from(new Uint8Array(await file.slice(0, 8).arrayBuffer()));
        window.sharedFiles.push({ name: file.name, type: file.type, size: file.size, head, title: data.title });
        if (sheet === 'cancelled') throw new DOMException('the player closed the sheet', 'AbortError');
      };
      Object.defineProperty(navigator, 'share', { value: share, configurable: true });
      Object.defineProperty(navigator, 'canShare', { value: share && ((data) => data.files.length === 1), configurable: true });
    }, c.sheet);
    await press(page, `PhotoPanel/${c.button}`);
    await play(page, 2);
    const shared = await page.evaluate(() => window.sharedFiles);
    const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
    const sharedRight = c.shared === null ? shared.length === 0
      : shared.length === 1 && shared[0].name === c.shared && shared[0].type === 'image/png' && shared[0].size > 1000 &&
        shared[0].head.every((b, i) => b === png[i]);
    const downloaded = c.downloaded && (await waitForDownload(downloads, c.downloaded, before));
    const arrived = fs.readdirSync(downloads).filter((name) => !before.has(name));
    const downloadRight = c.downloaded === null ? arrived.length === 0 : downloaded && isPng(downloaded);
    check(`${c.button} with the share sheet ${c.sheet}: ${c.shared ? 'shares the picture' : 'shares nothing'}, ` +
          `${c.downloaded ? 'downloads it' : 'downloads nothing'}`, sharedRight && downloadRight,
          `shared ${JSON.stringify(shared)}, downloaded ${JSON.stringify(arrived)}`);
  }
  await page.evaluate(() => { delete navigator.share; delete navigator.canShare; });
}

// A script of the harness's language (tests/web/two_fingers.txt) played in the browser with
// fingers on the touch screen: the headless game plays the same script, and each of its
// expectations is checked here too, named by the comment above it. A `touch` hands the
// browser every finger still down (it reports the one that changed: a finger left out is
// lifted), then waits for a frame, as the harness runs one.
async function playScript(page, file) {
  const fingers = new Map();  // finger -> its point on the page
  let step = '';
  const cdp = await page.createCDPSession();
  const nextFrame = async () => {
    const frame = (await state(page)).frame;
    await waitFor(page, 'a frame', (x) => x.frame > frame, 10);
  };
  const touchEvent = async (phase, x, y, finger) => {
    if (phase !== 'stationary') {
      if (phase === 'began' || phase === 'moved') fingers.set(finger, await toPage(page, x, y));
      else fingers.delete(finger);
      const touchPoints = [...fingers].map(([id, at]) => ({ id, x: at.x, y: at.y }));
      const last = phase === 'cancelled' ? 'touchCancel' : 'touchEnd';
      const type = phase === 'began' ? 'touchStart' : touchPoints.length ? 'touchMove' : last;
      await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    }
    await nextFrame();
  };
  const rectOf = (s, name) => (findNode(s.nodes, name) || {}).rect;
  let inComment = false;
  for (const line of fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trim())) {
    if (line.startsWith('#')) step = (inComment ? step + ' ' : '') + line.slice(1).trim();
    inComment = line.startsWith('#');
    if (line === '' || line.startsWith('#')) continue;
    const [command, ...words] = line.split(/\s+/);
    const numbers = words.map(Number);
    if (command === 'wait') await play(page, numbers[0]);
    else if (command === 'touch') await touchEvent(words[0], numbers[1], numbers[2], numbers[3] || 0);
    else if (command === 'tap') {
      await touchEvent('began', numbers[0], numbers[1], 0);
      await touchEvent('ended', numbers[0], numbers[1], 0);
    } else if (line === 'key escape') await page.keyboard.press('Escape');
    else if (command === 'expect') {
      const s = await state(page);
      const [what, name, ...rest] = words;
      let ok;
      let seen;
      if (what === 'popup') [ok, seen] = [String(s.popup === null ? 'none' : s.popup) === name, s.popup];
      else if (what === 'visible') [ok, seen] = [(findNode(s.nodes, name) !== null) === (rest[0] === 'true'), findNode(s.nodes, name) !== null];
      else if (what === 'rect') {
        seen = rectOf(s, name);
        ok = !!seen && rest.every((v, i) => Math.abs(seen[i] - Number(v)) <= 0.5);
      } else throw new Error(`${file}: "${line}" is not played in the browser`);
      check(`${path.basename(file)}: ${step}: ${line}`, ok, `seen ${JSON.stringify(seen)}`);
    } else throw new Error(`${file}: "${line}" is not played in the browser`);
  }
  await cdp.detach();
}

// Main-thread and whole-browser CPU per frame over `seconds` on the current screen.
async function frameCpu(browser, page, seconds) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const processCpu = () => {
    const root = browser.process().pid;
    const children = new Map();
    for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
      try {
        const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        children.set(Number(pid), { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
      } catch (e) { /* gone meanwhile */ }
    }
    let ticks = 0;
    const inTree = (pid) => { for (let p = pid; p; p = (children.get(p) || {}).ppid) if (p === root) return true; return false; };
    for (const [pid, info] of children) if (inTree(pid)) ticks += info.ticks;
    return ticks / 100;  // USER_HZ
  };
  const before = await metric();
  const framesBefore = await page.evaluate(() => mirelle.frames);
  const cpuBefore = processCpu();
  await sleep(seconds * 1000);
  const after = await metric();
  const frames = (await page.evaluate(() => mirelle.frames)) - framesBefore;
  const cpu = processCpu() - cpuBefore;
  await cdp.detach();
  return { frames, mainThreadMs: (1000 * (after.TaskDuration - before.TaskDuration)) / frames, allProcessesMs: (1000 * cpu) / frames };
}

// Closes what a start offers: the last design is declined with its No, others with the back key.
async function declinePopups(page) {
  for (let tries = 0; ; tries++) {
    const s = await state(page);
    if (s.popup === null) return;
    if (tries === 5) throw new Error(`${s.popup} stays open`);
    if (s.popup === 'ContinuePrompt') await press(page, 'ContinuePrompt/NoButton');
    else await page.keyboard.press('Escape');
    await play(page, 1.2);
  }
}

// The dress-up screen at 1080x1920 pixels, for the frame's CPU figure. (On a high-density
// screen the software renderer draws at the page's size, not the device's pixels.)
async function dressUpAtFullSize(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1080, height: 1920, deviceScaleFactor: 1, hasTouch: true });
  await page.goto(url);
  await waitForGameScene(page);
  await play(page, 1.5);
  await declinePopups(page);
  await press(page, 'MainCustomGirl/NextButton');
  let s;
  s = await waitFor(page, 'dress-up', (x) => x.menu === 'MainDressUp');
  await play(page, 2);
  const figures = { screen: s.screen, ...(await frameCpu(browser, page, 5)) };
  await page.close();
  return figures;
}

async function run() {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve();
  const url = server.url;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mirelle-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // chromium refuses to run as root otherwise
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, ignoreDefaultArgs: ['--enable-automation'] });
  const figures = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({ ...SCREEN, deviceScaleFactor: 1, hasTouch: true });
    const downloads = path.join(out, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads, { recursive: true });
    await (await page.createCDPSession()).send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    page.on('pageerror', (error) => console.log('page error: ' + error.message));
    const traffic = await followTraffic(page);
    page.on('console', (message) => { if (message.type() === 'error') console.log('page console: ' + message.text()); });

    // The sprites no screen asked for yet stay back until the end: what dress-up and the
    // purchase show has to come when those screens ask for it.
    await page.evaluateOnNewDocument(() => { window.mirelleHoldBackground = true; });
    const opened = Date.now();
    await page.goto(url);
    figures.firstFrameColdMs = await waitForGameScene(page);
    figures.bytesBeforeFirstFrame = traffic.bytesBetween(opened, await firstFrameWallTime(page));
    let s = await state(page);
    check('the page reaches GameScene', s.scene === 'GameScene', `scene ${s.scene}`);
    // The page itself starts the engine's download (compiled as it comes) and the content's,
    // while the engine's script is on its way; each comes once.
    const engineFiles = siteFiles().engine;
    const engineRequests = traffic.all().filter((r) => Object.values(engineFiles).some((name) => r.url === url + name));
    const byPage = (name) => engineRequests.filter((r) => r.url === url + engineFiles[name] && r.initiator === url).length === 1;
    check('the page fetches each of the engine\'s files once, the engine and the content itself',
          engineRequests.length === Object.keys(engineFiles).length && byPage('mirelle.wasm') && byPage('mirelle.data'),
          JSON.stringify(engineRequests.map((r) => [r.url.replace(url, '/'), r.initiator.replace(url, '/')])));
    const spriteCount = Object.keys(siteFiles().sprites).length;
    const atFirstFrame = await page.evaluate(() => mirelle.spritesAtFirstFrame);
    check('the first screen is shown before most sprites have come', atFirstFrame > 0 && atFirstFrame < spriteCount / 2,
          `${atFirstFrame} of ${spriteCount}`);
    await play(page, 1.5);
    await matchesDesktop(page, 'start.png');

    s = await waitFor(page, 'the daily reward', (x) => x.popup === 'DailyReward');
    await touch(page, 270, 735);  // collect it
    // The browser lets sound start at the first touch.
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
                               { timeout: 5000 }).catch(() => {});
    const audio = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    check('sound plays after the first touch', audio === 'running', `audio ${audio}`);
    await waitFor(page, 'the reward collected', (x) => x.popup === null);
    await play(page, 2.5);  // the coins fly to the counter
    await press(page, 'MainCustomGirl/NextButton');
    s = await waitFor(page, 'dress-up', (x) => x.menu === 'MainDressUp');
    check('a touch on Next reaches dress-up', s.menu === 'MainDressUp');
    await play(page, 2);
    await matchesDesktop(page, 'dressup.png');

    // The mouse is a finger too: the dress strip opens with a click.
    await press(page, 'MainDressUp/DressesButton', click);
    await play(page, 1.2);
    await touch(page, 500, 480);
    await play(page, 1.2);
    await touch(page, 500, 480);
    await play(page, 1.5);
    await press(page, 'MainDressUp/DressesButton');
    s = await waitFor(page, 'the purchase dialog', (x) => x.popup === 'PurchaseDialog');
    await play(page, 1);
    await matchesDesktop(page, 'purchase.png');
    const coinsBefore = textOf(s, 'CoinCounter/Text');
    await press(page, 'PurchaseDialog/BuyButton');
    s = await waitFor(page, 'the coin counter to settle', (x) => x.popup === null && textOf(x, 'CoinCounter/Text') === String(x.store.Coins) && x.store.Coins < Number(coinsBefore));
    check('a purchase lowers the coin counter', Number(textOf(s, 'CoinCounter/Text')) < Number(coinsBefore),
          `${coinsBefore} -> ${textOf(s, 'CoinCounter/Text')}`);

    await play(page, 1.5);
    await press(page, 'MainDressUp/NextButton');
    await waitFor(page, 'the capture screen', (x) => x.menu === 'DressCapture');
    await play(page, 2);
    // The exported look is handed to the browser as a download.
    await press(page, 'DressCapture/ExportButton');
    const exported = await waitForDownload(downloads, 'Mirelle 2D Look');
    check('the exported look is downloaded as a PNG', exported && isPng(exported), exported || 'no download');
    await play(page, 3);
    await press(page, 'DressCapture/CameraButton');
    await waitFor(page, 'the photo panel', (x) => x.popup === 'PhotoPanel');
    await play(page, 1.5);
    await shareCases(page, downloads);
    await press(page, 'PhotoPanel/SaveButton');
    s = await waitFor(page, 'the save', (x) => x.store.Save1 === 1 && x.files.some((f) => f.name === 'Save1.png'));
    await flushed(page);
    check('the save is written', s.store.Save1 === 1);

    await page.evaluate(() => { Module.mirelleLate.holdBackground = false; Module.mirelleFetchNext(); });
    await page.waitForFunction((count) => Module.mirelleLate.arrived + Module.mirelleLate.failed === count, { timeout: 120000 }, spriteCount);
    const late = await lateSprites(page);
    check('every other sprite comes in the background', late.arrived === spriteCount && late.failed === 0, JSON.stringify(late));

    const reloaded = Date.now();
    await page.reload();
    figures.firstFrameReloadMs = await waitForGameScene(page);
    figures.bytesOnReload = traffic.bytesBetween(reloaded, await firstFrameWallTime(page));
    s = await state(page);
    const thumbnail = s.files.find((f) => f.name === 'Save1.png');
    check('a reload keeps the slot', s.store.Save1 === 1, `Save1 ${s.store.Save1}`);
    check('a reload keeps its thumbnail', thumbnail && thumbnail.size > 1000, JSON.stringify(thumbnail));
    await play(page, 1.5);
    // Everything but the page is named by its content and kept by the browser: the page is
    // asked again and not sent again.
    const early = await page.evaluate(() => ({ asked: Module.mirelleLate.firstScreen, early: Object.keys(Module.mirellePrefetched) }));
    check('a reload fetches the first screen\'s sprites before the engine asks for them',
          early.asked.length > 0 && early.asked.every((u) => early.early.includes(u)),
          `${early.asked.filter((u) => early.early.includes(u)).length} of ${early.asked.length} asked for were on their way`);
    const fetched = traffic.since(reloaded).filter((r) => !r.fromCache);
    check('a reload fetches nothing but the page, unchanged', fetched.length === 1 && fetched[0].url === url && fetched[0].status === 304,
          JSON.stringify(fetched.map((r) => [r.url.replace(url, '/'), r.status, r.bytes])));
    await declinePopups(page);  // the last design is offered first
    // Escape is the back key: the exit dialog opens, and Escape closes it again.
    await page.keyboard.press('Escape');
    s = await waitFor(page, 'the exit dialog', (x) => x.popup === 'ExitDialog', 5);
    check('Escape opens the exit dialog', s.popup === 'ExitDialog', `popup ${s.popup}`);
    await play(page, 1.2);  // an opening dialog takes no keys
    await page.keyboard.press('Escape');
    await waitFor(page, 'the exit dialog to close', (x) => x.popup === null, 5);
    await play(page, 1.2);
    await press(page, 'MainCustomGirl/LoadButton');
    s = await waitFor(page, 'the load menu', (x) => x.menu === 'DressLoading');
    await play(page, 1.5);
    await matchesDesktop(page, 'load.png');
    const picture = findNode(s.nodes, 'DressLoading/Slot1/ImgSave1');
    const shown = picture && picture.components.find((c) => c.type === 'Image');
    const look = await compare(page, fs.readFileSync(path.join(out, 'load.png')), path.join(desktopPictures, 'load.png'), picture.rect);
    check('the first slot shows its thumbnail', shown.sprite === 'Save1.png' && look.differing <= 0.1,
          `${shown.sprite}, ${(100 * look.differing).toFixed(2)} % of its pixels differ from the desktop's`);

    // A picture opened with the load menu's button (the page's file input) goes through the
    // game's own checks: one without a look (the desktop's picture of this screen) is refused
    // with a message, and the look downloaded earlier goes on again, dress-up following.
    for (const [picture, refused] of [[path.join(desktopPictures, 'load.png'), true], [exported, false]]) {
      const chooser = page.waitForFileChooser({ timeout: 15000 });
      await press(page, 'DressLoading/OpenPictureButton');
      await (await chooser).accept([picture]);
      s = await waitFor(page, 'the opened picture', (x) => (refused ? x.popup === 'ExportNotice' : x.menu === 'MainDressUp'));
      const handed = await page.evaluate(() => Module.mirelleOpened);
      check(refused ? 'a picture without a look, opened in the browser, is refused with a message'
                    : 'the exported look, opened in the browser, is put on again (dress-up follows)',
            refused ? s.popup === 'ExportNotice' && !!textOf(s, 'ExportNotice/Text') : s.menu === 'MainDressUp',
            `${handed} handed over; ${refused ? textOf(s, 'ExportNotice/Text') : 'menu ' + s.menu}`);
      if (refused) await waitFor(page, 'the notice to close', (x) => x.popup === null);
      await play(page, 1.5);
    }
    await press(page, 'MainDressUp/BackButton');
    await waitFor(page, 'the main screen', (x) => x.menu === 'MainCustomGirl');
    await play(page, 1.5);
    await press(page, 'MainCustomGirl/LoadButton');
    await waitFor(page, 'the load menu again', (x) => x.menu === 'DressLoading');
    await play(page, 1.5);

    // Arabic: the flag switches the language; the privacy panel then opens with its title
    // shaped and drawn in the cut-down Arabic face.
    await press(page, 'DressLoading/BackButton');
    await play(page, 1.5);
    await press(page, 'MainCustomGirl/LanguageButton');
    await play(page, 1);
    await press(page, 'LanguagesPanel/Flags/Lang_ar');
    s = await waitFor(page, 'Arabic', (x) => x.store.language === '_ar');
    check('a flag chooses the language', s.store.language === '_ar', `language ${s.store.language}`);
    await play(page, 1.5);
    await press(page, 'MainCustomGirl/PrivacyButton');
    s = await waitFor(page, 'the privacy panel', (x) => findNode(x.nodes, 'PrivacyPanel/Panel/CloseButton') !== null);
    check('the privacy button opens its panel', findNode(s.nodes, 'PrivacyPanel/Panel/CloseButton') !== null);
    await play(page, 1.5);
    // The window laid out for a moment with no room for the canvas (a resize while it has no
    // size): the game keeps its picture and goes on drawing.
    await page.evaluate(() => {
      Module.canvas.style.display = 'none';
      window.dispatchEvent(new Event('resize'));
    });
    await play(page, 0.5);
    await page.evaluate(() => { Module.canvas.style.display = ''; });
    await play(page, 1);
    // The policy's own lines are in the Latin face, whose cut-down copy places a few glyphs a
    // pixel apart from the whole one: the title must match as closely as other screens, the
    // whole panel within kMostDifferingText.
    const shot = await screenshot(page, 'privacy.png');
    const title = await compare(page, shot, path.join(desktopPictures, 'privacy.png'), [80, 100, 380, 60]);
    const whole = await compare(page, shot, path.join(desktopPictures, 'privacy.png'));
    check('privacy.png is not blank', whole.colours > 50, `${whole.colours} colours`);
    check('privacy.png looks like the desktop\'s', title.differing <= kMostDiffering && whole.differing <= kMostDifferingText,
          `the Arabic title: ${(100 * title.differing).toFixed(2)} % of its pixels differ, the whole panel ${(100 * whole.differing).toFixed(2)} %`);
    await page.close();

    // Two fingers at once, from a fresh start in a profile of its own.
    const fresh = await browser.createBrowserContext();
    const twoFingers = await fresh.newPage();
    await twoFingers.setViewport({ ...SCREEN, deviceScaleFactor: 1, hasTouch: true });
    await twoFingers.goto(url);
    await waitForGameScene(twoFingers);
    await playScript(twoFingers, path.join(__dirname, 'two_fingers.txt'));
    await fresh.close();
    if (benchFile) figures.dressUp = await dressUpAtFullSize(browser, url);
    figures.allContentBytes = await servedBytes(url);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (benchFile) fs.writeFileSync(benchFile, JSON.stringify(figures, null, 1) + '\n');
  console.log(JSON.stringify(figures));
}

run()
  .catch((error) => {
    failed++;
    console.log('FAIL ' + (error.stack || error));
  })
  .finally(() => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
  });
