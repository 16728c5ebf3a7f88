// The operator console: sign-in, conversations with answers, player look-up (a synced balance
// that grew faster than play pays is marked; a player can be taken off the weekly ranking and
// put back), the leaderboard, a chart of players active, new players and feedback per day
// (inline SVG), and the log of what operators did.
// Every call after sign-in carries the session's CSRF token; a 401 goes back to sign-in. The
// conversations and the open thread refresh every few seconds while they are on screen.
"use strict";

const REFRESH_MS = 5000;
const state = { csrf: sessionStorage.getItem("csrf") || "", openThread: null, view: "conversations", refreshing: false };
const $ = (id) => document.getElementById(id);

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

async function api(method, path, body) {
  const headers = { "X-CSRF-Token": state.csrf };
  if (body !== undefined) headers["Content-Type"] = "application/json";
  const response = await fetch("/admin/api/" + path, {
    method, headers, credentials: "same-origin", body: body === undefined ? undefined : JSON.stringify(body),
  });
  let data = {};
  try { data = await response.json(); } catch (e) { data = { message: "the server's answer could not be read" }; }
  if (response.status === 401 && path !== "signin") showSignIn();
  if (!response.ok) throw Object.assign(new Error(data.message || "request failed"), { status: response.status });
  return data;
}

function age(seconds) {
  if (seconds < 60) return "just now";
  if (seconds < 3600) return Math.floor(seconds / 60) + " min ago";
  if (seconds < 86400) return Math.floor(seconds / 3600) + " h ago";
  return Math.floor(seconds / 86400) + " d ago";
}

function when(iso) { return iso ? iso.replace("T", " ").replace("+00:00", " UTC") : "never"; }
const characters = (text) => [...text].length;

function showSignIn() {
  state.csrf = "";
  closeThread();
  sessionStorage.removeItem("csrf");
  $("app").hidden = true;
  $("signin").hidden = false;
  $("signin-name").focus();
}

function showApp(name) {
  $("operator-name").textContent = name;
  $("signin").hidden = true;
  $("app").hidden = false;
  route();
}

function route() {
  const view = (location.hash || "#conversations").slice(1);
  const views = ["conversations", "players", "leaderboard", "activity", "log"];
  state.view = views.includes(view) ? view : "conversations";
  for (const name of views) $("view-" + name).hidden = name !== state.view;
  for (const link of document.querySelectorAll("nav a")) link.classList.toggle("active", link.dataset.view === state.view);
  if (state.view === "conversations") loadConversations();
  if (state.view === "leaderboard") loadLeaderboard();
  if (state.view === "activity") loadActivity();
  if (state.view === "log") loadLog();
  if (state.view === "players") $("player-query").focus();
}

async function loadConversations() {
  const data = await api("GET", "conversations");
  const list = $("conversation-list");
  const scrolled = list.scrollTop;
  list.replaceChildren();
  $("conversation-empty").hidden = data.conversations.length > 0;
  for (const entry of data.conversations) {
    const item = element("li");
    item.dataset.player = entry.playerId;
    item.classList.toggle("open", entry.playerId === state.openThread);
    const who = element("span", "who", entry.username + " ");
    who.append(element("span", "id", "#" + entry.playerId));
    if (entry.unanswered) who.append(element("span", "badge", "unanswered"));
    const last = (entry.last.type === "2" ? "You: " : "") + entry.last.message;
    item.append(who, element("span", "age", age(entry.ageSeconds)), element("span", "last", last));
    item.addEventListener("click", () => openThread(entry.playerId));
    list.append(item);
  }
  list.scrollTop = scrolled;
}

// Player messages carry the account's stored name and id: the name typed into a message is
// the player's to choose, "Support" included.
async function loadThread(playerId) {
  const data = await api("GET", "conversations/" + playerId);
  if (state.openThread !== playerId) return;  // another thread was opened meanwhile
  $("thread-none").hidden = true;
  $("thread").hidden = false;
  const player = data.player.username + " #" + data.player.id;
  $("thread-title").textContent = player;
  const messages = $("thread-messages");
  const atBottom = messages.scrollHeight - messages.scrollTop - messages.clientHeight < 8;
  const grew = data.messages.length !== messages.children.length;
  messages.replaceChildren();
  for (const message of data.messages) {
    const item = element("li", message.type === "2" ? "operator" : "player");
    item.append(element("span", "meta", (message.type === "2" ? "Admin" : player) + " · " + when(message.at)));
    item.append(document.createTextNode(message.message));
    if (message.round) item.append(roundView(message.round));
    messages.append(item);
  }
  if (atBottom || grew) messages.scrollTop = messages.scrollHeight;
}

const SUITS = { S: ["\u2660", "black"], C: ["\u2663", "black"], H: ["\u2665", "red"], D: ["\u2666", "red"] };
const GAMES = { jacks: "Jacks or Better", deuces: "Deuces Wild", ddb: "Double Double Bonus", twa: "Three Way Action",
  crazy4: "Crazy 4 Poker" };

// "AS" as a card face: the rank and the suit's sign in its colour.
function cardView(code) {
  const [sign, colour] = SUITS[String(code).slice(-1)] || ["?", "black"];
  return element("span", "card " + colour, String(code).slice(0, -1).replace("T", "10") + sign);
}

function cardRow(caption, cards, held) {
  const row = element("div", "cards");
  row.append(element("span", "caption", caption));
  cards.forEach((code, slot) => {
    const card = cardView(code);
    if (held && held.includes(slot)) card.classList.add("held");
    row.append(card);
  });
  return row;
}

// The slots a record holds: its list of the slots kept, or a bit mask.
function heldSlots(value) {
  if (Array.isArray(value)) return value.map(Number);
  if (typeof value === "number") return [0, 1, 2, 3, 4].filter((slot) => (value >> slot) & 1);
  return null;
}

// The round a player attached: the game, its cards (the held ones marked), the pays, and the
// whole record below for anything else.
function roundView(round) {
  const box = element("div", "round");
  const stake = round.stake === undefined ? "" : " · stake " + round.stake + (round.multiplier ? " × " + round.multiplier : "");
  box.append(element("div", "round-title", "Attached round: " + (GAMES[round.game] || round.game || "unknown game") + stake));
  const table = round.game === "crazy4";
  if (Array.isArray(round.dealt) && table) {
    box.append(cardRow("Player", round.dealt.slice(0, 5)), cardRow("Dealer", round.dealt.slice(5)));
  } else if (Array.isArray(round.dealt)) {
    box.append(cardRow("Dealt", round.dealt, heldSlots(round.holds)));
  }
  if (Array.isArray(round.final)) box.append(cardRow("Final", round.final));
  if (Array.isArray(round.blue)) box.append(cardRow("Draw Blue", round.blue));
  const pays = [];
  if (table && round.decision !== undefined) pays.push(round.decision ? "played " + round.decision + "×" : "folded");
  if (Array.isArray(round.hands) && round.hands.some((hand) => hand)) pays.push(round.hands.filter((hand) => hand).join(" / "));
  if (round.win !== undefined) pays.push("won " + Number(round.win).toLocaleString("en-US"));
  if (round.balanceBefore !== undefined && round.balanceAfter !== undefined) {
    pays.push("balance " + Number(round.balanceBefore).toLocaleString("en-US") + " \u2192 " +
      Number(round.balanceAfter).toLocaleString("en-US"));
  }
  if (pays.length) box.append(element("div", "pays", pays.join(" · ")));
  const details = element("details");
  details.append(element("summary", "", "Whole record"), element("pre", "", JSON.stringify(round, null, 1)));
  box.append(details);
  return box;
}

async function openThread(playerId) {
  const switched = state.openThread !== playerId;
  state.openThread = playerId;
  for (const item of $("conversation-list").children) item.classList.toggle("open", Number(item.dataset.player) === playerId);
  if (switched) $("thread-messages").replaceChildren();
  await loadThread(playerId);
  $("answer-error").textContent = "";
  // On a narrow screen the thread sits below the list.
  if (matchMedia("(max-width: 760px)").matches) $("thread").scrollIntoView({ block: "start" });
  $("answer-text").focus({ preventScroll: true });
}

function closeThread() {
  state.openThread = null;
  $("thread").hidden = true;
  $("thread-none").hidden = false;
}

// Runs on a timer; skipped while the page is hidden or shows another view, and never twice at once.
async function refresh() {
  if (state.refreshing || document.hidden || $("app").hidden || state.view !== "conversations") return;
  state.refreshing = true;
  try {
    await loadConversations();
    // A 404 means the player was deleted meanwhile.
    if (state.openThread !== null) {
      await loadThread(state.openThread).catch((error) => { if (error.status === 404) closeThread(); else throw error; });
    }
    $("conversation-error").textContent = "";
  } catch (error) {
    if (error.status !== 401) $("conversation-error").textContent = "Could not refresh: " + error.message;
  } finally {
    state.refreshing = false;
  }
}

async function sendAnswer(event) {
  event.preventDefault();
  const text = $("answer-text").value;
  const length = characters(text);
  if (length < 10 || length > 50) {
    $("answer-error").textContent = "An answer is 10 to 50 characters long (this one has " + length + ").";
    return;
  }
  try {
    await api("POST", "conversations/" + state.openThread, { message: text });
    $("answer-text").value = "";
    $("answer-error").textContent = "";
    updateCount();
    await loadThread(state.openThread);
    await loadConversations();
  } catch (error) {
    $("answer-error").textContent = error.message;
  }
}

function updateCount() { $("answer-count").textContent = characters($("answer-text").value) + "/50"; }

async function searchPlayers(event) {
  event.preventDefault();
  $("player-error").textContent = "";
  const query = $("player-query").value.trim();
  if (!query) return;
  try {
    const data = await api("GET", "players?q=" + encodeURIComponent(query));
    const rows = $("player-rows");
    rows.replaceChildren();
    $("player-table").hidden = data.players.length === 0;
    $("player-none").hidden = data.players.length > 0;
    // Each cell carries its column's name, which a phone shows beside the value.
    const labels = [...document.querySelectorAll("#player-table thead th")].map((th) => th.textContent);
    for (const player of data.players) {
      const row = element("tr");
      const level = player.row && player.row.level ? player.row.level : "";
      const stack = player.tournamentStack === undefined || player.tournamentStack === null
        ? "not entered" : player.tournamentStack.toLocaleString("en-US");
      const rank = !player.ranked ? "off the ranking" : player.rank || "not ranked";
      for (const [text, className] of [[player.id], [player.username], [player.account || "guest"],
        [player.balance.toLocaleString("en-US"), "num"], [stack, "num"], [level, "num"], [rank, "num"],
        [when(player.lastSync)]]) {
        const cell = element("td", className || "", String(text));
        cell.dataset.label = labels[row.children.length];
        row.append(cell);
      }
      if (player.balanceFlag) row.children[3].append(flagMark(player.balanceFlag));
      const cell = element("td", "actions");
      const ranking = element("button", "secondary", player.ranked ? "Take off ranking" : "Put back on ranking");
      ranking.addEventListener("click", () => setRanked(player, !player.ranked));
      const remove = element("button", "danger", "Delete");
      remove.addEventListener("click", () => confirmDelete(player));
      cell.append(ranking, remove);
      row.append(cell);
      rows.append(row);
    }
  } catch (error) {
    $("player-error").textContent = error.message;
  }
}

// The mark on a balance that grew by more than the rounds since the sync before can pay.
function flagMark(flag) {
  const mark = element("span", "flag", "grew too fast");
  mark.title = "On " + when(flag.at) + " the balance grew by " + flag.growth.toLocaleString("en-US") + " in " +
    flag.rounds.toLocaleString("en-US") + " rounds; play pays at most " + flag.bound.toLocaleString("en-US") + ".";
  return mark;
}

async function setRanked(player, ranked) {
  $("player-error").textContent = "";
  try {
    await api("POST", "players/" + player.id + "/ranking", { ranked });
    await searchPlayers(new Event("submit"));
  } catch (error) {
    $("player-error").textContent = error.message;
  }
}

const LOG_ACTIONS = { unranked: "took the player off the weekly ranking", ranked: "put the player back on the weekly ranking" };

async function loadLog() {
  $("log-error").textContent = "";
  try {
    const data = await api("GET", "log");
    const rows = $("log-rows");
    rows.replaceChildren();
    $("log-none").hidden = data.log.length > 0;
    for (const line of data.log) {
      const row = element("tr");
      for (const text of [when(line.at), line.operator, LOG_ACTIONS[line.action] || line.action, "#" + line.playerId])
        row.append(element("td", "", text));
      rows.append(row);
    }
  } catch (error) {
    $("log-error").textContent = error.message;
  }
}

function confirmDelete(player) {
  const dialog = $("confirm-delete");
  $("confirm-text").textContent = "Delete " + player.username + " #" + player.id +
    " with its tokens, conversation and gifts? This cannot be undone.";
  dialog.onclose = async () => {
    if (dialog.returnValue !== "delete") return;
    try {
      await api("DELETE", "players/" + player.id);
      await searchPlayers(new Event("submit"));
    } catch (error) {
      $("player-error").textContent = error.message;
    }
  };
  dialog.showModal();
}

async function loadLeaderboard() {
  const data = await api("GET", "leaderboard");
  $("leaderboard-week").textContent = "week of " + data.week.slice(0, 10);
  const rows = $("leaderboard-rows");
  rows.replaceChildren();
  $("leaderboard-none").hidden = data.rows.length > 0;
  data.rows.forEach((player, index) => {
    const row = element("tr");
    for (const [text, className] of [[index + 1, "num"], [player.username], [player.id],
      [Number(player.balance).toLocaleString("en-US"), "num"], [player.level, "num"]]) {
      row.append(element("td", className || "", String(text)));
    }
    rows.append(row);
  });
}

// Steps of 1, 2 or 5 x 10^k: the smallest giving at most `most` ticks from 0 to `top`.
function niceStep(top, most) {
  for (let power = 1; ; power *= 10) {
    for (const m of [1, 2, 5]) if (Math.ceil(top / (m * power)) + 1 <= most) return m * power;
  }
}

function svg(tag, attributes, text) {
  const node = document.createElementNS("http://www.w3.org/2000/svg", tag);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

const ACTIVITY_LINES = [["active", "Players active", "#2563eb"], ["newPlayers", "New players", "#16a34a"],
  ["feedback", "Feedback messages", "#d97706"]];

// Drawn at the width it is shown at (900 px at most), so its text keeps its size on a phone.
function activityChart(days, shownWidth) {
  const width = Math.max(320, Math.min(900, shownWidth)), height = 320, left = 56, right = 16, bottom = 40;
  // The legend first: its entries wrap onto more rows when the chart is narrow.
  const legend = [];
  let legendX = left, legendY = 12;
  for (const [, name, colour] of ACTIVITY_LINES) {
    const entryWidth = 34 + name.length * 7;
    if (legendX > left && legendX + entryWidth > width - right) [legendX, legendY] = [left, legendY + 20];
    legend.push({ name, colour, x: legendX, y: legendY });
    legendX += entryWidth;
  }
  const top = legendY + 24, plotW = width - left - right, plotH = height - top - bottom;
  const highest = Math.max(1, ...days.flatMap((day) => ACTIVITY_LINES.map(([key]) => day[key])));
  const step = niceStep(highest, 6), ceiling = Math.ceil(highest / step) * step;
  const x = (i) => left + (days.length < 2 ? plotW / 2 : (i / (days.length - 1)) * plotW);
  const y = (v) => top + plotH - (v / ceiling) * plotH;
  const chart = svg("svg", { viewBox: `0 0 ${width} ${height}`, role: "img", "aria-label": "Activity per day" });
  for (let v = 0; v <= ceiling; v += step) {
    chart.append(svg("line", { x1: left, x2: width - right, y1: y(v), y2: y(v), class: "grid" }));
    chart.append(svg("text", { x: left - 8, y: y(v) + 4, "text-anchor": "end" }, v.toLocaleString("en-US")));
  }
  const every = width < 600 ? 10 : 5;
  days.forEach((day, i) => {
    if (i % every !== (days.length - 1) % every) return;  // ending on today
    const anchor = i === days.length - 1 ? "end" : "middle";  // today's label stays inside
    chart.append(svg("text", { x: x(i), y: height - bottom + 20, "text-anchor": anchor }, day.day.slice(5)));
  });
  chart.append(svg("line", { x1: left, x2: left, y1: top, y2: top + plotH, class: "axis" }));
  chart.append(svg("line", { x1: left, x2: width - right, y1: top + plotH, y2: top + plotH, class: "axis" }));
  ACTIVITY_LINES.forEach(([key, name, colour], index) => {
    const points = days.map((day, i) => `${x(i)},${y(day[key])}`).join(" ");
    const line = svg("polyline", { points, fill: "none", stroke: colour, "stroke-width": 2.5 });
    line.append(svg("title", {}, name));
    chart.append(line);
    const entry = legend[index];
    chart.append(svg("rect", { x: entry.x, y: entry.y, width: 18, height: 4, fill: colour }));
    chart.append(svg("text", { x: entry.x + 24, y: entry.y + 6 }, name));
  });
  return chart;
}

async function loadActivity() {
  $("activity-error").textContent = "";
  try {
    const data = await api("GET", "activity");
    $("activity-chart").replaceChildren(activityChart(data.days, $("activity-chart").clientWidth));
  } catch (error) {
    $("activity-error").textContent = error.message;
  }
}

async function signIn(event) {
  event.preventDefault();
  $("signin-error").textContent = "";
  try {
    const data = await api("POST", "signin", { name: $("signin-name").value, password: $("signin-password").value });
    state.csrf = data.csrf;
    sessionStorage.setItem("csrf", data.csrf);
    $("signin-password").value = "";
    showApp(data.name);
  } catch (error) {
    $("signin-error").textContent = error.message;
  }
}

async function signOut() {
  try { await api("POST", "signout"); } catch (e) { /* the session is gone either way */ }
  showSignIn();
}

document.addEventListener("DOMContentLoaded", async () => {
  $("signin-form").addEventListener("submit", signIn);
  $("signout").addEventListener("click", signOut);
  $("answer-form").addEventListener("submit", sendAnswer);
  $("answer-text").addEventListener("input", updateCount);
  $("player-search").addEventListener("submit", searchPlayers);
  $("refresh-conversations").addEventListener("click", refresh);
  window.addEventListener("hashchange", route);
  document.addEventListener("visibilitychange", refresh);
  setInterval(refresh, REFRESH_MS);
  if (!state.csrf) return showSignIn();
  try {
    const data = await api("GET", "session");
    showApp(data.name);
  } catch (e) {
    showSignIn();
  }
});
