// The live events: the answers to the event kinds the catalogue runs none of (the task events and the team
// competition have their own routes, taskevent.js and teamcompetition.js), and what a cleared play adds to
// the running events.
"use strict";

const { daysFromStart } = require("./clock");
const { ApiError } = require("./http");
const { HoldingChange } = require("./holdings");
// An event play costs the play energy every account holds.
const { ENERGY_KEY } = require("./catalogue");
const { recordTaskEventPlay } = require("./taskevent");

const NO_EVENT = "There is no such event.";

function eventRoutes({ catalogue, accounts }) {
    return [
        {
            method: "POST", path: "/api/allPlayerCoopPointGatheringEvent/{eventID}", auth: true,
            handler: ({ user, params }) => coopEventInfo(user, params.eventID, accounts),
        },
    ];
}

// The lobby's event banners and the co-op point event, with windows around the server's start.
const DAY = 1;
const at = daysFromStart;

function eventBanners() {
    const banner = (pk, order, fields) => ({
        pk, state: 1, type: 0, actionType: 0, targetID: 0, fileName: "", hyperlink: "", order,
        openDate: at(-DAY), closeDate: at(28 * DAY), prefabKey: "", isShowRemainTime: false, ...fields,
    });
    return [
        banner(1, 1, { actionType: 3, targetID: 2, fileName: "membership.png" }),
        banner(2, 2, { actionType: 1, hyperlink: "https://example.com/events", fileName: "coop.png", isShowRemainTime: true, closeDate: at(21 * DAY) }),
        // The first sample track on the song list, in its own pack's category: the catalogue has no membership songs.
        banner(3, 3, { actionType: 17, targetID: 1, fileName: "songs.png" }),
        // Closed a day ago: never shown.
        banner(4, 0, { closeDate: at(-DAY), fileName: "old.png" }),
    ];
}

const COOP_EVENT_PK = 1;

function coopEvents() {
    return [{
        pk: COOP_EVENT_PK, eventKey: "coopevent.dedo", state: 1, maxPoint: 10000000, rtMaxCount: 1000,
        playMoneyKey: ENERGY_KEY, playMoneyValue: 1, rtHyperlink: "https://example.com/rt",
        startDate: at(-2 * DAY), endDate: at(21 * DAY), rewardEndDate: at(28 * DAY),
        pointBonusType: "X2", pointBonusStartDate: at(-DAY), pointBonusEndDate: at(DAY),
    }];
}

const COOP_CONTRIBUTORS = [["Mirae", 184000], ["Sol", 96500], ["Haneul", 52100], ["Ari", 20400]];
// The points of every player but the accounts of this server: two short of the third reward step, which
// the first event play that scores passes.
const COOP_OTHERS_TOTAL = 4999998;
const COOP_STEPS = [1000000, 3000000, 5000000, 7000000, 10000000];
// EventType of the co-op event's plays
const EVENT_DEDO = 3;

const coopPointOf = (user) => (Number.isInteger(user.coopPoint) ? user.coopPoint : 0);

function coopEventInfo(user, eventID, accounts) {
    if (!/^\d{1,9}$/.test(eventID) || Number(eventID) !== COOP_EVENT_PK) throw new ApiError(404, NO_EVENT);
    const own = accounts.profile(user);
    const others = COOP_CONTRIBUTORS.map(([nickname, point], index) => ({ ...own, UserPk: -(index + 1), uid: -(index + 1), nickname, point }));
    const point = coopPointOf(user);
    const totalPoint = accounts.store.users().reduce((sum, account) => sum + coopPointOf(account), COOP_OTHERS_TOTAL);
    const steps = COOP_STEPS;
    return {
        rankingUserProfiles: [...others, { ...own, point }].sort((a, b) => b.point - a.point),
        totalPoint, rtCount: 520,
        userAllPlayerCoopPointGatheringEvent: { point, receivedRewardStep: 0, AllPlayerCoopPointGatheringEventPk: COOP_EVENT_PK },
        allPlayerCoopPointGatheringEventRewards: steps.map((requiredPoint, index) => ({
            pk: index + 1, requiredPoint, rewardItems: [{ key: "fragment", value: 100 * (index + 1) }], AllPlayerCoopPointGatheringEventPk: COOP_EVENT_PK,
        })),
    };
}

// A cleared event play of the co-op event adds a point for each thousand of its score, twice that while
// the point bonus runs (as the result screen counts them).
function recordCoopPlay(user, play, body) {
    if (play.eventType !== EVENT_DEDO || play.course) return;
    const [event] = coopEvents();
    const now = Date.now();
    if (now < Date.parse(event.startDate) || now > Date.parse(event.endDate)) return;
    const doubled = event.pointBonusType === "X2" && Date.parse(event.pointBonusStartDate) <= now && now <= Date.parse(event.pointBonusEndDate);
    const points = Math.floor(body.score / 1000) * (doubled ? 2 : 1);
    user.coopPoint = Math.min(coopPointOf(user) + points, event.maxPoint);
}

// Told of every cleared single play: the co-op points and the task events' play missions; the holdings
// the missions granted, for the play end's reply. The play end saves the account.
function eventPlaysOf({ catalogue }) {
    return (user, play, body) => {
        recordCoopPlay(user, play, body);
        const change = new HoldingChange(catalogue, user);
        recordTaskEventPlay(catalogue, user, play, body, change);
        return { updatedUserItems: change.commit() };
    };
}

function eventInitialInfo() {
    return { eventBanners: eventBanners(), allPlayerCoopPointGatheringEvents: coopEvents() };
}

module.exports = { eventRoutes, eventInitialInfo, eventPlaysOf };
