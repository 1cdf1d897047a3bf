// The live events: the task events of the sample catalogue with the player's gauge, and the answers to the
// event kinds the catalogue runs none of (the team competition has its own routes, teamcompetition.js).
"use strict";

const { ApiError } = require("./http");

const NO_EVENT = "There is no such event.";

function eventRoutes({ catalogue }) {
    const taskEvent = ({ user, params }) => {
        const event = /^\d{1,9}$/.test(params.taskEventID) ? catalogue.taskEventByPk.get(Number(params.taskEventID)) : undefined;
        if (!event) throw new ApiError(404, NO_EVENT);
        const gaugeItem = catalogue.itemByKey.get(event.record.gaugeItemKey);
        const gauge = user.holdings.find((holding) => holding.ItemPk === gaugeItem.pk && holding.state !== 4);
        // Daily missions renew from the start of the day (UTC).
        const today = new Date();
        today.setUTCHours(0, 0, 0, 0);
        return {
            taskEvent: event.record, taskEventRewards: event.rewards,
            // No claim or mission progress is kept yet: nothing is claimed and every mission stands at 0.
            userTaskEventRewards: [], taskEventMissions: event.missions, userTaskEventMissions: [],
            taskEventRenewedMissionCycle: {
                pk: event.record.pk, baseDate: today.toISOString(), TaskEventPk: event.record.pk,
                missionPks: event.missions.filter((mission) => mission.isDailyRenew).map((mission) => mission.pk),
            },
            ...(gauge ? { userTaskEventGaugeItem: gauge } : {}),
        };
    };
    const refuse = (message) => () => { throw new ApiError(404, message); };
    return [
        { method: "GET", path: "/api/taskevent/{taskEventID}", auth: true, handler: taskEvent },
        { method: "POST", path: "/api/allPlayerCoopPointGatheringEvent/{eventID}", auth: true, handler: refuse(NO_EVENT) },
    ];
}

module.exports = { eventRoutes };
