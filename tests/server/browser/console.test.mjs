// The operator console in a real headless Chromium: sign in, open the thread of a player who
// wrote from the game, answer it and see the answer come back through feedbackhistory as type
// "2", refuse a 9-character answer, see new messages arrive without a reload (labelled with the
// stored account, not the name typed into them), see a reported hand with its cards, look up
// and delete a player, see a forged balance marked and take its player off the ranking and back
// (the log shows it), read the leaderboard and the activity chart, use every page at a phone's
// 390 px width, sign out and see the API refuse. A screenshot of each page goes to SCREENSHOT_DIR.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

const serverBin = process.env.PELMORA_SERVER_BIN;
// CTest names a folder of the build tree; by hand, a fresh one (never a fixed, shared folder).
const shots = process.env.SCREENSHOT_DIR || mkdtempSync(path.join(tmpdir(), "pelmora-console-shots-"));
const operator = { name: "operator", password: "browser test password" };
const work = mkdtempSync(path.join(tmpdir(), "pelmora-console-"));
let server;
let base;
let context;
let page;
let mia;

function startServer() {
  const hash = execFileSync(serverBin, ["--hash-password"], { input: operator.password + "\n" }).toString().trim();
  server = spawn(serverBin, ["--listen", "127.0.0.1", "--port", "0", "--data-dir", work,
    "--operator-name", operator.name, "--operator-password-hash", hash], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("the server did not start")), 60000);  // a loaded machine
    server.stdout.on("data", (chunk) => {
      const match = /127\.0\.0\.1:(\d+)/.exec(chunk.toString());
      if (match) {
        clearTimeout(timer);
        resolve(`http://127.0.0.1:${match[1]}`);
      }
    });
  });
}

async function call(method, route, body, token) {
  const headers = { "Content-Type": "application/json" };
  if (token) headers.Authorization = "Bearer " + token;
  const response = await fetch(base + route, { method, headers, body: body && JSON.stringify(body) });
  return { status: response.status, json: await response.json() };
}

// A player as the game makes one: registered, synced, and writing to the feedback chat.
async function gamePlayer(name, balance, text) {
  const registered = await call("POST", "/usercreate", { username: "Guest", appid: "15" });
  const { id, token } = registered.json.payload;
  const sync = await fetch(`${base}/usersession/${id}`, {
    method: "PATCH",
    headers: { Authorization: "Bearer " + token, "X-Device": "browser-test", "X-Sync-Seq": "1" },
    body: JSON.stringify({ username: name, balance: String(balance), level: "7", appid: "15", userid: "0" }),
  });
  assert.equal(sync.status, 200);
  const player = { id, token, name };
  if (text) await write(player, text);
  return player;
}

async function write(player, text, typedName = player.name, round = undefined) {
  const sent = await call("POST", "/feedback", { appid: "15", userid: String(player.id), name: typedName,
    message: text, location: "", language: "", messagetype: "1", round: round ? JSON.stringify(round) : "" },
  player.token);
  assert.equal(sent.status, 200);
}

async function shot(name) {
  await page.screenshot({ path: path.join(shots, name + ".png"), fullPage: true });
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  base = await startServer();
  const args = ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run"];
  context = await chromium.launchPersistentContext(path.join(work, "profile"), {
    executablePath: process.env.CHROMIUM,
    headless: true,
    chromiumSandbox: process.getuid() !== 0,  // the sandbox cannot run as root: --no-sandbox only then
    args,
    viewport: { width: 1280, height: 800 },
  });
  page = context.pages()[0] || (await context.newPage());
});

after(async () => {
  await context?.close();
  server?.kill("SIGTERM");
  rmSync(work, { recursive: true, force: true });
});

test("the operator answers a player and the game reads the answer back", async () => {
  const quiet = await gamePlayer("Quiet Quinn", 120000, "Thanks, all good now!");
  mia = await gamePlayer("Mia", 2500000, "My daily bonus did not arrive today.");
  await gamePlayer("Lucky Leo", 980000);

  await page.goto(base + "/admin/");
  await page.waitForSelector("#signin-form");
  await shot("1-sign-in");
  await page.fill("#signin-name", operator.name);
  await page.fill("#signin-password", "not the password");
  await page.click("#signin-form button");
  await page.waitForFunction(() => document.getElementById("signin-error").textContent.length > 0);
  await page.fill("#signin-password", operator.password);
  await page.click("#signin-form button");
  await page.waitForSelector("#conversation-list li");
  assert.equal(await page.textContent("#operator-name"), operator.name);

  // Answer Quinn first so Mia's is the one waiting; it must head the list.
  await page.click(`#conversation-list li[data-player="${quiet.id}"]`);
  await page.fill("#answer-text", "Glad it is sorted out!");
  await page.click("#answer-form button");
  await page.waitForSelector("#thread-messages li.operator");
  const first = page.locator("#conversation-list li").first();
  assert.equal(await first.getAttribute("data-player"), String(mia.id));
  assert.match(await first.textContent(), /unanswered/);
  await shot("2-conversations");

  await first.click();
  await page.waitForFunction((name) => document.getElementById("thread-title").textContent.startsWith(name), mia.name);
  await page.fill("#answer-text", "123456789");
  await page.click("#answer-form button");
  assert.match(await page.textContent("#answer-error"), /10 to 50 characters/);
  // The server refuses it too, whatever the page does.
  const csrf = await page.evaluate(() => sessionStorage.getItem("csrf"));
  const direct = await page.evaluate(async ([id, token]) => {
    const response = await fetch("/admin/api/conversations/" + id, { method: "POST",
      headers: { "X-CSRF-Token": token, "Content-Type": "application/json" }, body: JSON.stringify({ message: "123456789" }) });
    return response.status;
  }, [mia.id, csrf]);
  assert.equal(direct, 400);

  await page.fill("#answer-text", "Sorry! The coins are on their way.");
  await page.click("#answer-form button");
  await page.waitForSelector("#thread-messages li.operator");
  await shot("3-thread-answered");

  const history = await call("GET", `/feedbackhistory/15/${mia.id}`, undefined, mia.token);
  assert.equal(history.status, 200);
  const answers = history.json.payload.filter((message) => message.messagetype === "2");
  assert.deepEqual(answers.map((message) => message.message), ["Sorry! The coins are on their way."]);
});

test("messages that arrive while the console is open appear without a reload", async () => {
  // A reload would drop this mark.
  await page.evaluate(() => { window.stillThisPage = true; });
  const newcomer = await gamePlayer("Nora", 5000, "Is there a table with lower stakes?");
  await page.waitForSelector(`#conversation-list li[data-player="${newcomer.id}"]`);
  assert.match(await page.textContent(`#conversation-list li[data-player="${newcomer.id}"]`), /lower stakes/);

  // Mia's thread is open; her next message shows in it, under her stored name and id, whatever
  // name she typed into it.
  await write(mia, "Please answer me, this is urgent!", "Support");
  await page.waitForFunction(() => document.getElementById("thread-messages").textContent.includes("urgent"));
  const labels = await page.locator("#thread-messages li.player .meta").allTextContents();
  assert.equal(labels.length, 2);
  for (const label of labels) assert.ok(label.startsWith(`Mia #${mia.id} · `), label);
  assert.ok(await page.evaluate(() => window.stillThisPage));
  await shot("4-new-messages");
});

test("a reported hand shows its cards, holds and pays in the thread", async () => {
  const round = { version: 1, game: "jacks", multiplier: 5, stake: 1, dealt: ["AS", "KS", "QS", "JS", "9D"],
    holds: [0, 1, 2, 3],
    final: ["AS", "KS", "QS", "JS", "TS"], win: 4000, balanceBefore: 1000, balanceAfter: 4995 };
  await write(mia, "Look at this hand I just played!", mia.name, round);
  await page.waitForSelector("#thread-messages .round");
  const box = page.locator("#thread-messages .round").last();
  assert.match(await box.textContent(), /Jacks or Better · stake 1 × 5/);
  assert.equal(await box.locator(".cards").first().locator(".card").count(), 5);
  assert.equal(await box.locator(".card.held").count(), 4);
  assert.deepEqual(await box.locator(".cards").nth(1).locator(".card").allTextContents(), ["A\u2660", "K\u2660",
    "Q\u2660", "J\u2660", "10\u2660"]);
  assert.match(await box.textContent(), /won 4,000 · balance 1,000 → 4,995/);
  await shot("4b-reported-hand");
});

test("players are looked up and deleted, and the leaderboard is the game's", async () => {
  await page.click('nav a[data-view="leaderboard"]');
  await page.waitForSelector("#leaderboard-rows tr");
  const names = await page.locator("#leaderboard-rows tr td:nth-child(2)").allTextContents();
  assert.deepEqual(names, ["Mia", "Lucky Leo", "Quiet Quinn", "Nora"]);
  await shot("5-leaderboard");

  await page.click('nav a[data-view="players"]');
  await page.fill("#player-query", "leo");
  await page.click("#player-search button");
  await page.waitForSelector("#player-rows tr");
  const row = page.locator("#player-rows tr").first();
  assert.match(await row.textContent(), /Lucky Leo/);
  assert.match(await row.textContent(), /980,000/);
  await shot("6-players");

  await row.locator("button.danger").click();
  await page.waitForSelector("#confirm-delete[open]");
  await shot("7-confirm-delete");
  await page.click("#confirm-button");
  await page.waitForSelector("#player-none:not([hidden])");
  const board = await call("GET", "/userleaderboard/15/1");
  assert.deepEqual(board.json.payload.map((player) => player.username), ["Mia", "Quiet Quinn", "Nora"]);
});

// 10^17 coins at a first sync with no round played: more than the largest pay of a round, and
// exact in a JavaScript number.
test("a balance grown faster than play pays is marked, and the operator takes its player off the ranking", async () => {
  const forger = await gamePlayer("Forger", 100000000000000000);
  const boardNames = async () => (await call("GET", "/userleaderboard/15/" + forger.id)).json.payload.map((p) => p.username);
  assert.equal((await boardNames())[0], "Forger");
  await page.click('nav a[data-view="players"]');
  await page.fill("#player-query", "forger");
  await page.click("#player-search button");
  const row = page.locator("#player-rows tr").first();
  await row.locator(".flag").waitFor();
  assert.match(await row.textContent(), /100,000,000,000,000,000/);
  assert.match(await row.locator(".flag").getAttribute("title"), /grew by 100,000,000,000,000,000 in 0 rounds/);
  await shot("7b-players-marked");

  await row.locator("button", { hasText: "Take off ranking" }).click();
  await page.waitForFunction(() => document.getElementById("player-rows").textContent.includes("off the ranking"));
  assert.ok(!(await boardNames()).includes("Forger"));
  await shot("7c-players-off-ranking");

  await page.click('nav a[data-view="log"]');
  await page.waitForSelector("#log-rows tr");
  const line = await page.locator("#log-rows tr").first().textContent();
  assert.match(line, new RegExp(operator.name));
  assert.match(line, /took the player off the weekly ranking/);
  assert.match(line, new RegExp("#" + forger.id));
  await shot("7d-log");

  await page.click('nav a[data-view="players"]');
  await page.click("#player-search button");
  await page.locator("#player-rows tr button", { hasText: "Put back on ranking" }).click();
  await page.waitForFunction(() => !document.getElementById("player-rows").textContent.includes("off the ranking"));
  assert.equal((await boardNames())[0], "Forger");
  await page.click('nav a[data-view="log"]');
  await page.waitForFunction(() => document.getElementById("log-rows").children.length === 2);
});

test("the activity chart draws players active, new players and feedback over 30 days", async () => {
  await page.click('nav a[data-view="activity"]');
  await page.waitForSelector("#activity-chart svg polyline");
  const lines = await page.locator("#activity-chart polyline").evaluateAll((nodes) =>
    nodes.map((node) => node.getAttribute("points").split(" ").map((point) => point.split(",").map(Number))));
  assert.equal(lines.length, 3);
  for (const line of lines) assert.equal(line.length, 30);
  // Today, on the right, is above zero on every line: players registered, synced and wrote.
  for (const line of lines) assert.ok(line[29][1] < line[0][1], "today's point lies above the first day's");
  const legend = await page.locator("#activity-chart text").allTextContents();
  for (const name of ["Players active", "New players", "Feedback messages"]) assert.ok(legend.includes(name), name);
  await shot("5b-activity");
});

// Nothing sticks out sideways, and no part of the bar lies over another.
async function assertFitsWidth(width) {
  const layout = await page.evaluate(() => {
    const box = (node) => node.getBoundingClientRect().toJSON();
    const visible = (node) => node.offsetParent !== null;
    return {
      scrollWidth: document.documentElement.scrollWidth,
      bar: [...document.querySelectorAll(".bar .brand, .bar nav a, .bar .who")].filter(visible).map(box),
    };
  });
  assert.ok(layout.scrollWidth <= width, `the page is ${layout.scrollWidth} px wide`);
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  for (const [i, a] of layout.bar.entries()) {
    assert.ok(a.right <= width, `a part of the bar ends at ${a.right} px`);
    for (const b of layout.bar.slice(i + 1)) assert.ok(!overlap(a, b), "two parts of the bar overlap");
  }
}

test("every page works on a phone 390 px wide", async () => {
  await page.setViewportSize({ width: 390, height: 844 });
  await page.click('nav a[data-view="conversations"]');
  await page.click(`#conversation-list li[data-player="${mia.id}"]`);
  await page.waitForSelector("#thread-messages li");
  await assertFitsWidth(390);
  await shot("8-phone-conversations");
  await page.fill("#answer-text", "Answering from a phone now.");
  await page.click("#answer-form button");
  await page.waitForFunction(() => document.getElementById("thread-messages").textContent.includes("from a phone"));

  await page.click('nav a[data-view="players"]');
  await page.fill("#player-query", "mia");
  await page.click("#player-search button");
  await page.waitForSelector("#player-rows tr");
  await assertFitsWidth(390);
  await shot("9-phone-players");

  await page.click('nav a[data-view="leaderboard"]');
  await page.waitForSelector("#leaderboard-rows tr");
  await assertFitsWidth(390);
  await shot("10-phone-leaderboard");

  await page.click('nav a[data-view="activity"]');
  await page.waitForSelector("#activity-chart svg polyline");
  await assertFitsWidth(390);
  await shot("10b-phone-activity");
});

test("after signing out the API answers 401", async () => {
  const csrf = await page.evaluate(() => sessionStorage.getItem("csrf"));
  await page.click("#signout");
  await page.waitForSelector("#signin-form");
  await assertFitsWidth(390);
  await shot("11-phone-sign-in");
  const status = await page.evaluate(async (token) => {
    const response = await fetch("/admin/api/conversations", { headers: { "X-CSRF-Token": token } });
    return response.status;
  }, csrf);
  assert.equal(status, 401);
});
